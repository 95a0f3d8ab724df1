#pragma once

// The table that pins a control's parameter ids to what they set. Each row sets one literal id
// to a value that differs from the member's default, then checks that the row's own member took
// the value and every other row's member kept its default. Two ids of one kind swapped in the
// code so fail the rows of both. For GoogleTest programs.

#include "qiro/ValueCell.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace qiro_testkit {

// A value of one of the seven kinds a value cell carries.
using IdValue = std::variant<int, double, std::wstring, std::vector<int>, std::vector<double>,
                             std::vector<std::wstring>, std::list<std::wstring>>;

// The value cell that carries value (the cell points into value for every kind but int).
inline qiro::ValueCell CellOf(const IdValue& value)
{
    return std::visit([](const auto& v) { return qiro::ValueCell(v); }, value);
}

// One row: the id, the value it is set to and how to read back the member it must reach (a
// pointer to a data member, or a function of the parameters).
template <class Parameters>
struct IdRow {
    int id;
    IdValue value;
    std::function<IdValue(const Parameters&)> member;
};

// A flag member read back as 1 or 0.
template <class Owner>
auto FlagMember(bool Owner::*flag)
{
    return [flag](const Owner& p) -> IdValue { return p.*flag ? 1 : 0; };
}

// One element of an array or vector member.
template <class Owner, class Array>
auto ElementOf(Array Owner::*array, std::size_t index)
{
    return [array, index](const Owner& p) -> IdValue { return (p.*array)[index]; };
}

// The rows of a run of ids that more than one control shares, for one control: each id moved by
// offset (a run whose ids differ between controls is written from 0 and moved to where each
// control's run starts), each member read through reach, which gives the run's parameters from
// the control's.
template <class Parameters, class Run, class Reach>
std::vector<IdRow<Parameters>> RunRows(const std::vector<IdRow<Run>>& run, int offset, Reach reach)
{
    std::vector<IdRow<Parameters>> rows;
    for (const IdRow<Run>& row : run) {
        rows.push_back({offset + row.id, row.value,
                        [member = row.member, reach](const Parameters& p) { return member(reach(p)); }});
    }
    return rows;
}

// One table after the other.
template <class Parameters>
std::vector<IdRow<Parameters>> Joined(std::vector<IdRow<Parameters>> rows, const std::vector<IdRow<Parameters>>& more)
{
    rows.insert(rows.end(), more.begin(), more.end());
    return rows;
}

// A value as a failure message shows it.
inline std::string Describe(const IdValue& value)
{
    return std::visit([](const auto& v) { return testing::PrintToString(v); }, value);
}

// Every row against fresh parameters (a copy of defaults): set(parameters, id, cell) accepts the
// row's id and value, the row's member then holds the value and every other row's member its
// default.
template <class Parameters, class Setter>
void ExpectIdsReachTheirMembers(const std::vector<IdRow<Parameters>>& rows, Setter&& set,
                                const Parameters& defaults = Parameters{})
{
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const IdRow<Parameters>& row = rows[i];
        EXPECT_TRUE(row.member(defaults) != row.value) << "the value of id " << row.id << " is its member's default";
        for (std::size_t j = i + 1; j < rows.size(); ++j) EXPECT_NE(rows[j].id, row.id) << "two rows for one id";
        Parameters parameters = defaults;
        ASSERT_TRUE(set(parameters, static_cast<std::int16_t>(row.id), CellOf(row.value))) << "id " << row.id;
        for (const IdRow<Parameters>& other : rows) {
            const IdValue now = other.member(parameters);
            if (&other == &row) {
                EXPECT_TRUE(now == row.value) << "id " << row.id << " does not reach its member: it holds "
                                              << Describe(now) << ", not " << Describe(row.value);
            } else {
                EXPECT_TRUE(now == other.member(defaults)) << "id " << row.id << " changed the member of id "
                                                           << other.id << " to " << Describe(now);
            }
        }
    }
}

} // namespace qiro_testkit
