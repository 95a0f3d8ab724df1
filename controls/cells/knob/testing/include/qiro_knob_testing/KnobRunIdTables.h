#pragma once

// The id tables of the runs of ids several knob cells share, with literal ids: stored layouts
// speak in these numbers. Each is a template over the parameters of a cell that has the run, so
// the run's own tests and every cell's tests check the same rows; a cell joins the rows of its
// own ids and checks them together (qiro_testkit::ExpectIdsReachTheirMembers), so an id swapped
// within the run, or between the run and the cell's own ids, fails.

#include "qiro_testkit/IdTable.h"

#include <vector>

namespace qiro_knob_testing {

using qiro_testkit::IdRow;

// Ids 1 to 4 and 6.
template <class P>
std::vector<IdRow<P>> KnobHeadIdRows()
{
    return {
        {1, 201, &P::stripIndex},
        {2, 202, &P::useStripParity},
        {3, L"base colour", &P::baseColour},
        {4, L"background suffix", &P::backgroundSuffix},
        {6, 206, &P::enabled},
    };
}

// Ids 1 to 28 of the level cell and the dynamic-EQ band level cell.
template <class P>
std::vector<IdRow<P>> LevelRunIdRows()
{
    return qiro_testkit::Joined(KnobHeadIdRows<P>(), {
        {5, 205, &P::spare5},
        {7, 207, &P::valueType},
        {8, 208, &P::integerValue},
        {9, -3.5, &P::doubleValue},
        {10, 210, &P::statusImage},
        {11, L"status list active", &P::statusListActive},
        {12, L"status list inactive", &P::statusListInactive},
        {13, L"description", &P::description},
        {14, L"sub-description", &P::subDescription},
        {15, L"unit", &P::unit},
        {16, 216, &P::switchState},
        {17, 217, &P::switchShown},
        {18, L"switch off", &P::switchOffLabel},
        {19, L"switch on", &P::switchOnLabel},
        {20, L"function group", &P::functionGroup},
        {21, 221, &P::keyActive},
        {22, 222, &P::selectedBand},
        {23, 223, &P::ownBand},
        {24, 224, &P::descriptionCopyMark},
        {25, 225, &P::keyCopyMark},
        {26, 226, &P::descriptionIsolationMark},
        {27, 227, &P::spare27},
        {28, L"overlay list", &P::overlayList},
    });
}

// Ids 1 to 14 and 16 to 22 of the pan cell and the dynamic-EQ band compressor/expander cell.
template <class P>
std::vector<IdRow<P>> PanCompExpRunIdRows()
{
    return {
        {1, 201, &P::stripIndex},
        {2, 202, &P::useStripParity},
        {3, L"base colour", &P::baseColour},
        {4, 204, &P::enabled},
        {5, L"value text", &P::valueText},
        {6, 206, &P::statusImage},
        {7, L"status list active", &P::statusListActive},
        {8, L"status list inactive", &P::statusListInactive},
        {9, L"description", &P::description},
        {10, L"sub-description", &P::subDescription},
        {11, 211, &P::switchState},
        {12, L"switch off", &P::switchOffLabel},
        {13, L"switch on", &P::switchOnLabel},
        {14, 214, &P::keyActive},
        {16, 216, &P::descriptionCopyMark},
        {17, 217, &P::keyCopyMark},
        {18, 218, &P::descriptionIsolationMark},
        {19, 219, &P::switchAsImage},
        {20, L"background list inactive", &P::backgroundListInactive},
        {21, L"background list active", &P::backgroundListActive},
        {22, 222, &P::backgroundImages},
    };
}

// Ids 1 to 6 and 8 to 23 of the frequency cells and the ratio cell.
template <class P>
std::vector<IdRow<P>> FrequencyRatioRunIdRows()
{
    return qiro_testkit::Joined(KnobHeadIdRows<P>(), {
        {5, 205, &P::spare5},
        {8, 208, &P::statusImage},
        {9, L"status list active", &P::statusListActive},
        {10, L"status list inactive", &P::statusListInactive},
        {11, L"description", &P::description},
        {12, L"sub-description", &P::subDescription},
        {13, 213, &P::switchState},
        {14, L"switch off", &P::switchOffLabel},
        {15, L"switch on", &P::switchOnLabel},
        {16, 216, &P::keyActive},
        {17, 217, &P::descriptionCopyMark},
        {18, 218, &P::keyCopyMark},
        {19, 219, &P::descriptionIsolationMark},
        {20, 220, &P::switchAsImage},
        {21, L"background list inactive", &P::backgroundListInactive},
        {22, L"background list active", &P::backgroundListActive},
        {23, 223, &P::backgroundImages},
    });
}

} // namespace qiro_knob_testing
