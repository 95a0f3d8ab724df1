/*
 * Tests the pure side of the GPIO screen without drawing: the mapping of parameter ids to members,
 * the kind each id accepts, the exact "Local" check, how cell texts are made, the evenness rule
 * that gates row drawing, and the three-row window with its boxes. Each test builds a
 * GpioScreenParameters or PortTable directly and calls the free functions.
 */
#include "GPIOScreen.h"

#include "qiro_testkit/IdTable.h"

#include <gtest/gtest.h>

namespace {

using namespace qiro::screens;
using qiro::drawing::Box;

// Written from the screen's parameter table: the eight columns of a port table are one run,
// at ids 5-12 for the upper table and 13-20 for the lower one.
TEST(GPIOScreen, IdsReachTheirMembers)
{
    using P = GpioScreenParameters;
    using T = PortTable;
    // Offsets within a table's eight-id run; added to 5 they give the upper ids, so the `first`
    // column at offset 7 is id 12 upper and id 20 lower.
    const std::vector<qiro_testkit::IdRow<T>> columns = {
        {0, std::vector<int>{0, 1}, &T::rows},
        {1, std::vector<int>{12, 13}, &T::second},
        {2, std::vector<std::wstring>{L"third"}, &T::third},
        {3, std::vector<std::wstring>{L"fourth"}, &T::fourth},
        {4, std::vector<std::wstring>{L"fifth"}, &T::fifth},
        {5, std::vector<int>{16, 17}, &T::sixth},
        {6, std::vector<std::wstring>{L"seventh"}, &T::seventh},
        {7, std::vector<std::wstring>{L"first"}, &T::first},
    };
    // Ids owned by the screen itself rather than by either table.
    const std::vector<qiro_testkit::IdRow<P>> own = {
        {1, L"Local", &P::location},
        {2, std::vector<std::wstring>{L"Port", L"Name"}, &P::titles},
        {3, std::vector<int>{60, 120}, &P::widths},
        {4, std::vector<std::wstring>{L"spare"}, &P::stored4},
        {21, 1021, &P::upperSelected},
        {22, 1022, &P::lowerSelected},
    };
    // Shifts the column rows to ids 5 to 12 and points them at p.upper.
    const auto upper = qiro_testkit::RunRows<P>(columns, 5, [](const P& p) -> const T& { return p.upper; });
    const auto lower = qiro_testkit::RunRows<P>(columns, 13, [](const P& p) -> const T& { return p.lower; });
    qiro_testkit::ExpectIdsReachTheirMembers(qiro_testkit::Joined(qiro_testkit::Joined(own, upper), lower),
                                             SetGpioScreenParameter);
}

TEST(GPIOScreen, ParameterTableStoresEachIdOfItsKindOnly)
{
    GpioScreenParameters p;
    const std::vector<std::wstring> texts{L"In 1", L"In 2"};
    const std::vector<int> ints{1, -3};
    const std::wstring text = L"Local";
    EXPECT_TRUE(SetGpioScreenParameter(p, 1, qiro::ValueCell(text)));
    // A rejected kind must leave the stored value alone, which the checks of p.location further
    // down confirm.
    EXPECT_FALSE(SetGpioScreenParameter(p, 1, qiro::ValueCell(texts)));
    for (int id : {3, 5, 6, 10, 13, 14, 18}) {
        EXPECT_TRUE(SetGpioScreenParameter(p, static_cast<std::int16_t>(id), qiro::ValueCell(ints))) << id;
        EXPECT_FALSE(SetGpioScreenParameter(p, static_cast<std::int16_t>(id), qiro::ValueCell(texts))) << id;
    }
    for (int id : {2, 4, 7, 8, 9, 11, 12, 15, 16, 17, 19, 20}) {
        EXPECT_TRUE(SetGpioScreenParameter(p, static_cast<std::int16_t>(id), qiro::ValueCell(texts))) << id;
        EXPECT_FALSE(SetGpioScreenParameter(p, static_cast<std::int16_t>(id), qiro::ValueCell(ints))) << id;
    }
    for (int id : {21, 22}) {
        EXPECT_TRUE(SetGpioScreenParameter(p, static_cast<std::int16_t>(id), qiro::ValueCell(id))) << id;
        EXPECT_FALSE(SetGpioScreenParameter(p, static_cast<std::int16_t>(id), qiro::ValueCell(text))) << id;
    }
    // Zero, the id past the table, a negative id and a large one are all refused.
    for (int id : {0, 23, -5, 1000}) {
        EXPECT_FALSE(SetGpioScreenParameter(p, static_cast<std::int16_t>(id), qiro::ValueCell(1))) << id;
    }
    // Each member keeps the value of its own accepted kind, even though the wrong kind was offered
    // to the same id right after.
    EXPECT_EQ(p.location, text);
    EXPECT_EQ(p.upper.rows, ints);
    EXPECT_EQ(p.upper.sixth, ints);
    EXPECT_EQ(p.upper.first, texts);
    EXPECT_EQ(p.lower.second, ints);
    EXPECT_EQ(p.lower.seventh, texts);
    // Each selection was set to its own id number, 21 and 22.
    EXPECT_EQ(p.upperSelected, 21);
    EXPECT_EQ(p.lowerSelected, 22);
}

TEST(GPIOScreen, OnlyExactlyLocalLightsTheLocalButton)
{
    GpioScreenParameters p;
    // Neither case, trailing space nor any other word lights the button.
    for (const auto& [location, lit] : std::vector<std::pair<std::wstring, bool>>{
             {L"Local", true}, {L"local", false}, {L"", false}, {L"Local ", false}, {L"Stagebox", false}}) {
        p.location = location;
        EXPECT_EQ(LocalIoLit(p), lit);
    }
}

// Row i has second i - 3 (so row 0 shows "-3"), sixth 100 + i and an empty fourth, which makes
// every cell text predictable.
PortTable Table(int rows)
{
    PortTable t;
    for (int i = 0; i < rows; ++i) {
        t.rows.push_back(i);
        t.second.push_back(i - 3);
        t.third.push_back(L"third " + std::to_wstring(i));
        t.fourth.push_back(L"");
        t.fifth.push_back(L"fifth");
        t.sixth.push_back(100 + i);
        t.seventh.push_back(L"seventh");
        t.first.push_back(L"port " + std::to_wstring(i));
    }
    return t;
}

TEST(GPIOScreen, CellsInTheirOrderWithDecimalNumbers)
{
    const PortTable t = Table(2);
    // Cell 0 is the port name from `first`, cells 1 to 6 are second to seventh, and index 7 lies
    // past the seven shown columns, so it is empty.
    const std::vector<std::wstring> expected{L"port 0", L"-3", L"third 0", L"", L"fifth", L"100", L"seventh", L""};
    for (std::size_t c = 0; c < expected.size(); ++c) EXPECT_EQ(PortCellText(t, 0, c), expected[c]) << c;
    EXPECT_EQ(PortCellText(t, 1, 1), L"-2");
    // A row past the end of the table yields an empty text rather than failing.
    EXPECT_EQ(PortCellText(t, 5, 0), L"");
}

TEST(GPIOScreen, AnUnevenTableStopsTheRowsOfBoth)
{
    GpioScreenParameters p;
    // Two empty tables count as even.
    EXPECT_TRUE(PortRowsDrawn(p));
    p.upper = Table(4);
    p.lower = Table(2);
    EXPECT_TRUE(PortRowsDrawn(p)) << "the two counts may differ";
    p.upper.fifth.pop_back();
    EXPECT_FALSE(PortTableEven(p.upper));
    EXPECT_TRUE(PortTableEven(p.lower));
    EXPECT_FALSE(PortRowsDrawn(p));
    p.upper = Table(4);
    p.lower.first.push_back(L"extra");
    EXPECT_FALSE(PortRowsDrawn(p));
    p.lower = Table(2);
    // Emptying only `rows` while the other columns keep two entries makes the table uneven.
    p.lower.rows.clear();
    EXPECT_FALSE(PortRowsDrawn(p));
}

std::vector<int> Indexes(const std::vector<TableRow>& rows)
{
    std::vector<int> indexes;
    for (const TableRow& row : rows) indexes.push_back(row.index);
    return indexes;
}

TEST(GPIOScreen, RowWindowOfThreeAroundTheSelection)
{
    struct Case {
        int rows;
        int selected;
        std::vector<int> shown;
    };
    // The window keeps the selected row on screen and otherwise starts at 0; tables with fewer
    // than three rows still give indexes 0 to 2, and a selection outside the list (-1, or 7 of 3)
    // leaves the window at the start.
    const Case cases[] = {{10, 0, {0, 1, 2}}, {10, 9, {7, 8, 9}}, {10, 5, {4, 5, 6}}, {2, 0, {0, 1, 2}},
                          {0, 0, {0, 1, 2}},  {10, -1, {0, 1, 2}}, {3, 7, {0, 1, 2}}};
    for (const Case& c : cases) {
        EXPECT_EQ(Indexes(LayOutPortRows(Table(c.rows), c.selected, kUpperRows, 7)), c.shown)
            << c.rows << " " << c.selected;
    }
    const std::vector<TableRow> rows = LayOutPortRows(Table(10), 0, kUpperRows, 7);
    // The selected row is 50 px tall (37 to 86); the rows after it take 25 px each, right edge
    // exclusive.
    EXPECT_EQ(rows[0].box, (Box{6, 37, 624, 86}));
    EXPECT_TRUE(rows[0].selected);
    EXPECT_EQ(rows[1].box, (Box{6, 87, 624, 111}));
    EXPECT_EQ(rows[2].box, (Box{6, 112, 624, 136}));
    EXPECT_EQ(rows[0].cellTexts.size(), 7u);
    EXPECT_EQ(rows[0].cellTexts[1], L"-3");
    const std::vector<TableRow> lower = LayOutPortRows(Table(2), 5, kLowerRows, 3);
    // 140 + 25 + 25 = 190: with no row selected, all three lower rows are 25 px.
    EXPECT_EQ(lower[2].box, (Box{6, 190, 624, 214}));
    // Past the list, a row still has one empty text per column, three here.
    EXPECT_EQ(lower[2].cellTexts, (std::vector<std::wstring>(3))) << "the third row is empty";
    EXPECT_FALSE(lower[0].selected || lower[1].selected || lower[2].selected);
}

} // namespace
