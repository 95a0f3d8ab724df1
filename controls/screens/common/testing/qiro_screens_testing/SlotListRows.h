#pragma once

// The id table of the slot lists, the run of ids 1-5 that the local I/O and stagebox pages share:
// each page's tests join it to their own rows (qiro_testkit::RunRows with offset 0).

#include "qiro/screens/SlotRow.h"
#include "qiro_testkit/IdTable.h"

#include <string>
#include <vector>

namespace qiro_screens_testing {

inline std::vector<qiro_testkit::IdRow<qiro::screens::SlotLists>> SlotListRows()
{
    using L = qiro::screens::SlotLists;
    return {
        {1, std::vector<std::wstring>{L"AD8", L"DA8"}, &L::cardTypes},
        {2, std::vector<std::wstring>{L"ok", L"fail"}, &L::cardStates},
        {3, std::vector<int>{1, 0}, &L::patchIn},
        {4, std::vector<int>{0, 1}, &L::patchOut},
        {5, std::vector<int>{2, 1}, &L::cardWidths},
    };
}

} // namespace qiro_screens_testing
