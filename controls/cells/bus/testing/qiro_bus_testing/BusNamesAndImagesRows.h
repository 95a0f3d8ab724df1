#pragma once

// The id table of the run of name and image-list parameters the bus send and bus master cells
// share, written from the run's first id: each cell's tests place it at the cell's own first id
// of the run (qiro_testkit::RunRows).

#include "qiro/cells/BusNamesAndImages.h"
#include "qiro_testkit/IdTable.h"

#include <vector>

namespace qiro_bus_testing {

inline std::vector<qiro_testkit::IdRow<qiro::cells::BusNamesAndImagesParameters>> BusNamesAndImagesRows()
{
    using P = qiro::cells::BusNamesAndImagesParameters;
    return {
        {0, L"Monitor Wedge", &P::userName},
        {1, L"AUX 3", &P::description},
        {2, L"Host Off", &P::buttonListOff},
        {3, L"Host On", &P::buttonListOn},
        {4, 41, &P::buttons},
        {5, L"Second", &P::backgroundListInactive},
        {6, L"First", &P::backgroundListActive},
        {7, 47, &P::backgroundImages},
    };
}

} // namespace qiro_bus_testing
