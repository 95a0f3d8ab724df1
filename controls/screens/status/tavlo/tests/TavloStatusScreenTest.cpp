/*
 * Checks the pure screen functions directly on TavloStatusParameters, without a control or a
 * canvas: the id table and its kind checks, the state box and address choices, and the device-row
 * layout with its six-row window.
 */
#include "TavloStatusScreen.h"

#include "qiro_testkit/IdTable.h"

#include <gtest/gtest.h>

namespace {

using namespace qiro::screens;
using qiro::drawing::Box;

// Written from the screen's parameter table.
TEST(TavloStatusScreen, IdsReachTheirMembers)
{
    using P = TavloStatusParameters;
    // Each id gets a value unlike any default, so a value reaching the wrong member would show.
    qiro_testkit::ExpectIdsReachTheirMembers<P>(
        {
            {1, 1001, &P::networkEnabled},
            {2, 1002, &P::linkState},
            {3, 1003, &P::tavloAddress},
            {4, L"SN 4711", &P::serialNumber},
            {5, L"192.168.0.7", &P::ipAddress},
            {6, std::vector<int>{100, 80}, &P::columnWidths},
            {7, std::vector<std::wstring>{L"Name", L"Id"}, &P::columnTitles},
            {8, std::vector<std::wstring>{L"FOH"}, &P::firstColumn},
            {9, std::vector<std::wstring>{L"00A0B1C2"}, &P::secondColumn},
            {10, std::vector<std::wstring>{L"Desk"}, &P::thirdColumn},
            {11, std::vector<int>{1, 0, 1}, &P::rowActive},
            {12, 1012, &P::selectedRow},
        },
        SetTavloStatusParameter);
}

TEST(TavloStatusScreen, ParameterTableStoresKnownIdsOfTheirKind)
{
    TavloStatusParameters p;
    const std::wstring text = L"192.168.0.7";
    const std::vector<int> widths{100, 80};
    const std::vector<std::wstring> names{L"FOH"};
    EXPECT_TRUE(SetTavloStatusParameter(p, 1, qiro::ValueCell(1)));
    EXPECT_TRUE(SetTavloStatusParameter(p, 5, qiro::ValueCell(text)));
    EXPECT_TRUE(SetTavloStatusParameter(p, 6, qiro::ValueCell(widths)));
    EXPECT_TRUE(SetTavloStatusParameter(p, 8, qiro::ValueCell(names)));
    EXPECT_TRUE(SetTavloStatusParameter(p, 12, qiro::ValueCell(-1)));
    EXPECT_EQ(p.networkEnabled, 1);
    EXPECT_EQ(p.ipAddress, text);
    EXPECT_EQ(p.columnWidths, widths);
    EXPECT_EQ(p.firstColumn, names);
    EXPECT_EQ(p.selectedRow, -1);

    // Ids 0 and 13 and cells of the wrong kind (text for id 3, ints for id 8) return false and
    // leave the members as they were.
    EXPECT_FALSE(SetTavloStatusParameter(p, 0, qiro::ValueCell(3)));
    EXPECT_FALSE(SetTavloStatusParameter(p, 13, qiro::ValueCell(3)));
    EXPECT_FALSE(SetTavloStatusParameter(p, 3, qiro::ValueCell(text)));
    EXPECT_FALSE(SetTavloStatusParameter(p, 8, qiro::ValueCell(widths)));
    EXPECT_EQ(p.tavloAddress, -1);
    EXPECT_EQ(p.firstColumn, names);
}

TEST(TavloStatusScreen, StateBoxByNetworkLinkAndAddress)
{
    struct Case {
        int enabled;
        int link;
        std::wstring ip;
        StateBoxLook look;
    };
    // Only networkEnabled 1 counts as on, so 2 shows "disabled"; while on, link -2 is not shown as
    // acquiring but as "disconnected" for an empty IP, and link 1 is "ok" whatever the IP.
    const Case cases[] = {
        {1, 1, L"10.0.0.1", {L"ok", L"Grey 90", L"Green", true}},
        {1, 1, L"", {L"ok", L"Grey 90", L"Green", true}},
        {1, 0, L"10.0.0.1", {L"error", L"Red", L"Black", false}},
        {1, 0, L"", {L"disconnected", L"Red", L"Black", false}},
        {1, -2, L"", {L"disconnected", L"Red", L"Black", false}},
        {0, -2, L"", {L"Acquiring IP...", L"Yellow", L"Black", false}},
        {0, 1, L"10.0.0.1", {L"disabled", L"Red", L"Black", false}},
        {2, 1, L"", {L"disabled", L"Red", L"Black", false}},
    };
    for (const Case& c : cases) {
        TavloStatusParameters p;
        p.networkEnabled = c.enabled;
        p.linkState = c.link;
        p.ipAddress = c.ip;
        EXPECT_EQ(TavloStateBox(p), c.look) << c.enabled << " " << c.link << " " << c.ip;
    }
}

TEST(TavloStatusScreen, AddressOnlyWhenTheNetworkIsOnAndTheAddressIsSet)
{
    struct Case {
        int enabled;
        int address;
        std::optional<std::wstring> text;
    };
    // Address 0 is shown; -1 hides the number, and so does any enabled value but 1.
    const Case cases[] = {{1, 12, L"12"}, {1, 0, L"0"}, {0, 12, std::nullopt}, {1, -1, std::nullopt},
                          {2, 5, std::nullopt}};
    for (const Case& c : cases) {
        TavloStatusParameters p;
        p.networkEnabled = c.enabled;
        p.tavloAddress = c.address;
        EXPECT_EQ(TavloAddressText(p), c.text) << c.enabled << " " << c.address;
    }
}

std::vector<std::wstring> Numbered(int count)
{
    std::vector<std::wstring> texts;
    for (int i = 0; i < count; ++i) texts.push_back(L"row " + std::to_wstring(i));
    return texts;
}

TEST(TavloStatusScreen, ThreeDevicesFillThreeRowsOfSixAndTheSelectedOneIsTall)
{
    TavloStatusParameters p;
    // Four widths give four cells per row, the fourth always empty since only three column lists
    // exist.
    p.columnWidths = {120, 90, 100, 75};
    p.firstColumn = {L"FOH", L"Stage & Co", L"Monitor"};
    p.secondColumn = {L"SN-0012345678A", L"AB"};
    p.thirdColumn = {L"1.2"};
    // Only two flags are given, so row 2 reads as inactive although it has data.
    p.rowActive = {1, 0};
    p.selectedRow = 0;
    const std::vector<DeviceRow> rows = LayOutDeviceRows(p);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0].fill, (Box{235, 44, 620, 91}));
    EXPECT_TRUE(rows[0].outlined);
    EXPECT_EQ(rows[1].fill, (Box{235, 92, 620, 115}));
    EXPECT_EQ(rows[5].fill, (Box{235, 188, 620, 211}));
    // Row 0's serial keeps its last six characters; missing second- and third-column entries and
    // rows 3 to 5 past the data are empty.
    const std::vector<std::vector<std::wstring>> texts{
        {L"FOH", L"45678A", L"1.2", L""}, {L"Stage & Co", L"AB", L"", L""}, {L"Monitor", L"", L"", L""},
        {L"", L"", L"", L""},             {L"", L"", L"", L""},              {L"", L"", L"", L""}};
    for (int r = 0; r < 6; ++r) {
        EXPECT_EQ(rows[r].index, r);
        EXPECT_EQ(rows[r].cellTexts, texts[r]) << r;
        EXPECT_EQ(rows[r].outlined, r == 0) << r;
        EXPECT_EQ(rows[r].active, r == 0) << r;
    }
}

TEST(TavloStatusScreen, RowWindowFollowsTheSelectedRow)
{
    struct Case {
        int rows;
        int selected;
        int first;
        int tallRow; // -1: none
    };
    // Selecting row 19 of 20 puts the window at 14 to 19 with the tall row last; row 10 sits third
    // in a window that starts at 8; with 4 rows the window stays at 0; with no rows, row 0 is
    // still the tall one; selecting 7 of 2 rows outlines none.
    const Case cases[] = {{20, 19, 14, 5}, {20, 10, 8, 2}, {20, -1, 0, -1}, {4, 3, 0, 3}, {0, 0, 0, 0}, {2, 7, 0, -1}};
    for (const Case& c : cases) {
        TavloStatusParameters p;
        p.columnWidths = {100};
        p.firstColumn = Numbered(c.rows);
        p.selectedRow = c.selected;
        const std::vector<DeviceRow> rows = LayOutDeviceRows(p);
        ASSERT_EQ(rows.size(), 6u);
        for (int r = 0; r < 6; ++r) {
            const int index = c.first + r;
            EXPECT_EQ(rows[r].index, index) << c.rows << "/" << c.selected;
            EXPECT_EQ(rows[r].outlined, r == c.tallRow) << c.rows << "/" << c.selected << " row " << r;
            // Rows past the data keep their index but show an empty first cell.
            EXPECT_EQ(rows[r].cellTexts[0], index < c.rows ? L"row " + std::to_wstring(index) : L"");
        }
    }
}

TEST(TavloStatusScreen, SecondColumnShorterThanTheRowsLeavesItsCellsEmpty)
{
    TavloStatusParameters p;
    p.columnWidths = {100, 100, 100};
    p.firstColumn = Numbered(4);
    p.secondColumn = {L"123456789", L"x"};
    p.selectedRow = -1;
    const std::vector<DeviceRow> rows = LayOutDeviceRows(p);
    // "123456789" keeps "456789"; "x" is shorter than six and stays whole; rows 2 and 3 have no
    // entry.
    EXPECT_EQ(rows[0].cellTexts[1], L"456789");
    EXPECT_EQ(rows[1].cellTexts[1], L"x");
    EXPECT_EQ(rows[2].cellTexts[1], L"");
    EXPECT_EQ(rows[3].cellTexts[1], L"");
    EXPECT_EQ(rows[3].cellTexts[0], L"row 3");
}

TEST(TavloStatusScreen, NoColumnWidthsNoCells)
{
    TavloStatusParameters p;
    p.firstColumn = Numbered(3);
    // With no column widths no row gets any cell, even with three names.
    for (const DeviceRow& row : LayOutDeviceRows(p)) {
        EXPECT_TRUE(row.cellTexts.empty());
    }
}

} // namespace
