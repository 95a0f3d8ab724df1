/*
 * Builds id lists and runs the parameter-table check against a setter: either a control wrapped by
 * ControlSetter, which routes each value cell to the SetValue overload for its kind, or a
 * control's own parameter function. ExpectParameterTable probes every id in its range with a cell
 * of each of the seven kinds and expects true exactly for the kinds the table gives that id; the
 * ListParameterIds overload folds its ids into a copy of the table and runs the same check.
 */
#include "qiro_testkit/ParameterTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <string>

namespace qiro_testkit {

namespace {
bool Has(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// The highest id probed: the render tool's id probe goes as far.
constexpr int kLastProbedId = 4096;
} // namespace

std::vector<int> IdRange(int first, int last)
{
    std::vector<int> ids;
    // Inclusive at both ends: IdRange(3, 5) gives {3, 4, 5}, and a first greater than last gives
    // an empty list.
    for (int id = first; id <= last; ++id) ids.push_back(id);
    return ids;
}

std::vector<int> IdRanges(std::initializer_list<std::pair<int, int>> ranges)
{
    std::vector<int> ids;
    for (const auto& [first, last] : ranges) {
        for (int id = first; id <= last; ++id) ids.push_back(id);
    }
    return ids;
}

ParameterSetter ControlSetter(qiro::Control& control)
{
    // The control is captured by reference, so it must outlive the setter returned.
    return [&control](std::int16_t id, const qiro::ValueCell& cell) {
        using qiro::ValueKind;
        switch (cell.kind()) {
        case ValueKind::Integer: {
            int value = 0;
            // An integer is copied out of the cell; every other kind passes on the value the cell
            // points to.
            cell.read(value);
            return control.SetValue(id, value);
        }
        case ValueKind::Double: return control.SetValue(id, *cell.pointed<double>(ValueKind::Double));
        case ValueKind::String: return control.SetValue(id, *cell.pointed<std::wstring>(ValueKind::String));
        case ValueKind::IntVector: return control.SetValue(id, *cell.pointed<std::vector<int>>(ValueKind::IntVector));
        case ValueKind::DoubleVector:
            return control.SetValue(id, *cell.pointed<std::vector<double>>(ValueKind::DoubleVector));
        case ValueKind::StringVector:
            return control.SetValue(id, *cell.pointed<std::vector<std::wstring>>(ValueKind::StringVector));
        case ValueKind::StringList:
            return control.SetValue(id, *cell.pointed<std::list<std::wstring>>(ValueKind::StringList));
        }
        // A kind outside the seven is reported as not accepted.
        return false;
    };
}

void ExpectParameterTable(const ParameterSetter& set, const ParameterTable& table)
{
    // Checked first because an id given a kind but missing from accepted would otherwise just
    // expect false for every kind and hide the table's mistake.
    for (const auto* kindIds : {&table.stringIds, &table.doubleIds, &table.intVectorIds, &table.doubleVectorIds,
                                &table.stringVectorIds, &table.stringListIds}) {
        for (int id : *kindIds) EXPECT_TRUE(Has(table.accepted, id)) << "id " << id << " has a kind but is not accepted";
    }
    const std::wstring text = L"x";
    const double number = 1.5;
    const std::vector<int> ints{1};
    const std::vector<double> doubles{1.0};
    const std::vector<std::wstring> texts{L"x"};
    const std::list<std::wstring> textList{L"x"};
    // The 4117 ids of the range plus the two extremes, all of which fit in 16 bits, so the cast
    // below keeps each id as it is.
    std::vector<int> ids = IdRange(-20, kLastProbedId);
    ids.insert(ids.end(), {-32768, 32767});
    for (int id : ids) {
        const auto key = static_cast<std::int16_t>(id);
        const bool accepted = Has(table.accepted, id);
        // With accepted {5, 7} and stringIds {7}: id 5 expects true only for int, id 7 only for
        // string, and id 6 false for all seven.
        const auto takes = [&](const std::vector<int>& kindIds) { return accepted && Has(kindIds, id); };
        const bool isString = takes(table.stringIds);
        const bool isDouble = takes(table.doubleIds);
        const bool isIntVector = takes(table.intVectorIds);
        const bool isDoubleVector = takes(table.doubleVectorIds);
        const bool isStringVector = takes(table.stringVectorIds);
        const bool isStringList = takes(table.stringListIds);
        // Int is the kind of an accepted id that appears in no kind list.
        const bool isInt = accepted && !isString && !isDouble && !isIntVector && !isDoubleVector && !isStringVector &&
                           !isStringList;
        // One line per id and kind that disagrees, so a wrong table reads as a list of ids.
        EXPECT_EQ(set(key, qiro::ValueCell(3)), isInt) << "id " << id << ", int";
        EXPECT_EQ(set(key, qiro::ValueCell(number)), isDouble) << "id " << id << ", double";
        EXPECT_EQ(set(key, qiro::ValueCell(text)), isString) << "id " << id << ", string";
        EXPECT_EQ(set(key, qiro::ValueCell(ints)), isIntVector) << "id " << id << ", int vector";
        EXPECT_EQ(set(key, qiro::ValueCell(doubles)), isDoubleVector) << "id " << id << ", double vector";
        EXPECT_EQ(set(key, qiro::ValueCell(texts)), isStringVector) << "id " << id << ", string vector";
        EXPECT_EQ(set(key, qiro::ValueCell(textList)), isStringList) << "id " << id << ", string list";
    }
}

void ExpectParameterTable(const ParameterSetter& set, const ParameterTable& table, const ListParameterIds& lists)
{
    // Works on a copy, so the caller's table is left unchanged.
    ParameterTable withLists = table;
    const auto add = [](std::vector<int>& kindIds, int id) {
        // 0 stands for no id, so id 0 cannot be given as a list id here.
        if (id != 0) kindIds.push_back(id);
    };
    // Texts go to the string vector kind, not the string list kind; each list id must also be in
    // accepted, or the other overload's first check fails.
    add(withLists.stringVectorIds, lists.texts);
    add(withLists.intVectorIds, lists.integers);
    add(withLists.doubleVectorIds, lists.doubles);
    ExpectParameterTable(set, withLists);
}

} // namespace qiro_testkit
