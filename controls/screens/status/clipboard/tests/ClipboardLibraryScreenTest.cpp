/*
 * Tests the pure helpers behind the clipboard library screen, with no drawing. It covers how
 * SetClipboardParameter routes each id to its member and checks the value's kind, and the path and
 * button labels chosen for each browse level. It also covers the free-space footer's units and
 * rounding, and small helpers for the list position, file names, separator widths and the "true"
 * flag.
 */
#include "ClipboardLibraryScreen.h"

#include "qiro_testkit/IdTable.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace {

using namespace qiro::screens;

// Written from the page's parameter table.
TEST(ClipboardLibraryScreen, IdsReachTheirMembers)
{
    using P = ClipboardParameters;
    // Each row pairs an id with a sample value of its member's kind and the member it must reach;
    // id 9 reaches unused.
    qiro_testkit::ExpectIdsReachTheirMembers<P>(
        {
            {1, std::vector<int>{120, 90}, &P::columnWidths},
            {2, std::vector<std::wstring>{L"%nam%A"}, &P::entries},
            {3, 1003, &P::selected},
            {4, L"Library 4", &P::libraryName},
            {5, L"Type 5", &P::typeName},
            {6, L"true", &P::importExport},
            {7, std::vector<std::wstring>{L"%nam%B"}, &P::driveEntries},
            {8, 1008, &P::driveSelected},
            {9, 1009, &P::unused},
            {10, 1010, &P::usbDrive},
            {11, 11.5, &P::freeSpace},
            {12, 12.5, &P::driveFreeSpace},
            {13, L"ClipboardLibraryTypes", &P::level},
            {14, L"COPY TO", &P::pending},
            {15, L"Message 15", &P::message},
            {16, L"true 16", &P::showAction},
            {17, L"true 17", &P::showDriveAction},
            {18, L"Marked 18", &P::marked},
            {19, L"ClipboardLibraryTypeEntries", &P::driveLevel},
            {20, L"Library 20", &P::driveLibraryName},
            {21, L"Type 21", &P::driveTypeName},
            {22, L"Marked 22", &P::secondMarked},
        },
        SetClipboardParameter);
}

TEST(ClipboardLibraryScreen, ParameterTableStoresKnownIdsOfTheirKind)
{
    ClipboardParameters p;
    const std::vector<int> widths{120, 90};
    const std::vector<std::wstring> entries{L"%nam%A%tim%B"};
    const std::wstring text = L"true";
    const double space = 1536.0;
    EXPECT_TRUE(SetClipboardParameter(p, 1, qiro::ValueCell(widths)));
    for (std::int16_t id : {2, 7}) EXPECT_TRUE(SetClipboardParameter(p, id, qiro::ValueCell(entries))) << id;
    // Each of these ids stores its own number, so selected ends as 3 and usbDrive as 10.
    for (std::int16_t id : {3, 8, 9, 10}) EXPECT_TRUE(SetClipboardParameter(p, id, qiro::ValueCell(id))) << id;
    for (std::int16_t id : {11, 12}) EXPECT_TRUE(SetClipboardParameter(p, id, qiro::ValueCell(space))) << id;
    for (std::int16_t id : {4, 5, 6, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22}) {
        EXPECT_TRUE(SetClipboardParameter(p, id, qiro::ValueCell(text))) << id;
    }
    EXPECT_EQ(p.columnWidths, widths);
    EXPECT_EQ(p.driveEntries, entries);
    EXPECT_EQ(p.usbDrive, 10);
    EXPECT_EQ(p.driveFreeSpace, space);
    EXPECT_EQ(p.secondMarked, text);
    EXPECT_EQ(p.importExport, text);

    // Ids outside 1 to 22 are refused whatever the value.
    for (std::int16_t id : {0, 23, -1, 100}) EXPECT_FALSE(SetClipboardParameter(p, id, qiro::ValueCell(1))) << id;
    // A value of the wrong kind is refused and leaves the member as it was: freeSpace keeps 1536.0
    // and selected keeps 3, as the last two checks confirm.
    EXPECT_FALSE(SetClipboardParameter(p, 11, qiro::ValueCell(5)));
    EXPECT_FALSE(SetClipboardParameter(p, 3, qiro::ValueCell(space)));
    EXPECT_FALSE(SetClipboardParameter(p, 6, qiro::ValueCell(1)));
    EXPECT_EQ(p.freeSpace, space);
    EXPECT_EQ(p.selected, 3);
}

TEST(ClipboardLibraryScreen, PathAndLabelsPerLevel)
{
    struct Case {
        std::wstring level;
        std::wstring pending;
        std::wstring path;
        std::wstring action;
        std::wstring remove;
    };
    // Only the types level gives "CLR". Only the entries level with "COPY TO" gives "STORE".
    // "LOAD" comes from the libraries level with "COPY TO" or the entries level with "PASTE FROM".
    // Any other pair gives "SEL".
    const Case cases[] = {
        {L"ClipboardLibraries", L"COPY TO", L"\\\\", L"LOAD", L"DEL"},
        {L"ClipboardLibraryTypes", L"COPY TO", L"\\\\Lib\\", L"SEL", L"CLR"},
        {L"ClipboardLibraryTypeEntries", L"COPY TO", L"\\\\Lib\\EQ\\", L"STORE", L"DEL"},
        {L"ClipboardLibraryTypeEntries", L"PASTE FROM", L"\\\\Lib\\EQ\\", L"LOAD", L"DEL"},
        {L"ClipboardLibraryTypeEntries", L"", L"\\\\Lib\\EQ\\", L"SEL", L"DEL"},
        {L"clipboardlibraries", L"", L"\\\\", L"SEL", L"DEL"},
        {L"", L"PASTE FROM", L"\\\\", L"SEL", L"DEL"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ClipboardPath(c.level, L"Lib", L"EQ"), c.path) << c.level;
        EXPECT_EQ(ActionLabel(c.level, c.pending), c.action) << c.level << " " << c.pending;
        EXPECT_EQ(DeleteLabel(c.level), c.remove) << c.level;
    }
}

TEST(ClipboardLibraryScreen, FooterInMegabytesOrGigabytes)
{
    // Below 1024 the value is shown as whole megabytes (1023.6 becomes "1024 MB" but stays in MB).
    // From 1024 on it is divided by 1024 with two decimals (2048 gives "2.00 GB"). -0.4 shows as
    // "0", not "-0".
    const std::pair<double, std::wstring> cases[] = {
        {512, L"512 MB"},       {1023.6, L"1024 MB"},      {1023.4, L"1023 MB"}, {1024, L"1.00 GB"},
        {1152, L"1.13 GB"},     {2048, L"2.00 GB"},        {0, L"0 MB"},         {-5, L"-5 MB"},
        {-0.4, L"0 MB"},
    };
    for (const auto& [space, size] : cases) EXPECT_EQ(ClipboardFooter(7, space), L"Items: 7 Free Space: " + size) << space;
    // NaN leaves the number empty, so two spaces stand before "MB".
    EXPECT_EQ(ClipboardFooter(0, NAN), L"Items: 0 Free Space:  MB");
    // Every digit of a huge value, none cut.
    const std::wstring huge = ClipboardFooter(1, 1e300);
    EXPECT_EQ(huge.substr(0, 26), L"Items: 1 Free Space: 97656");
    EXPECT_GT(huge.size(), 300u);
    EXPECT_EQ(huge.substr(huge.size() - 6), L".00 GB");
}

TEST(ClipboardLibraryScreen, PositionFileNameAndSeparatorWidths)
{
    // ClampedPosition keeps the position in 0 to count - 1, and gives 0 for a count of 0 or any
    // negative position, INT_MIN included.
    EXPECT_EQ(ClampedPosition(9, 4), 3);
    EXPECT_EQ(ClampedPosition(-1, 4), 0);
    EXPECT_EQ(ClampedPosition(2, 4), 2);
    EXPECT_EQ(ClampedPosition(5, 0), 0);
    EXPECT_EQ(ClampedPosition(INT_MIN, 1), 0);
    EXPECT_EQ(FileNamePart(L"D:\\libs\\Festival"), L"Festival");
    EXPECT_EQ(FileNamePart(L"Festival"), L"Festival");
    // The name is what follows the last slash or backslash, so a trailing separator leaves it
    // empty.
    EXPECT_EQ(FileNamePart(L"libs/Tour\\"), L"");
    // With two or more widths the first is replaced by the second; fewer are returned unchanged.
    EXPECT_EQ(DriveSeparatorWidths({100, 60, 30}), (std::vector<int>{60, 60, 30}));
    EXPECT_EQ(DriveSeparatorWidths({100}), (std::vector<int>{100}));
    EXPECT_TRUE(DriveSeparatorWidths({}).empty());
    EXPECT_TRUE(IsTrue(L"true"));
    EXPECT_FALSE(IsTrue(L"TRUE"));
    EXPECT_FALSE(IsTrue(L""));
}

} // namespace
