// The show list page's texts and rows as tables: entry parsing, the storage line, the last path
// piece, the selection clamp and the five-row window.

#include "ShowListText.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace qiro::meters::showoverview;

// Each wide character is converted to char one by one, which is enough to label failures for the
// ASCII entries these tests use.
std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

// Entries are tagged with %: the name follows nam and the time text follows tim. The time text is
// split at its first blank into a date and a time. As the rows show, text with no blank fills both
// date and time, a missing tag leaves its parts empty, and an unknown tag such as idx is skipped.
TEST(ShowListText, ParseEntry)
{
    struct Case {
        std::wstring entry;
        ShowEntry parsed;
    };
    const Case cases[] = {
        {L"%nam%Show 1%tim%2024-05-01 12:30:00%", {L"Show 1", L"2024-05-01", L"12:30:00"}},
        {L"nam%A%%%tim%1.2.2024 10:00 extra", {L"A", L"1.2.2024", L"10:00 extra"}},
        {L"%tim%noblank%nam%B", {L"B", L"noblank", L"noblank"}},
        {kPlaceholderEntry, {L" ", L"", L""}},
        {L"%nam%", {L"", L"", L""}},
        {L"", {L"", L"", L""}},
        {L"%idx%3%nam%C%", {L"C", L"", L""}},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseShowEntry(c.entry), c.parsed) << Narrow(c.entry);
}

// Free space above 1024 MB is shown in GB with two decimals, and anything up to 1024 in whole MB
// rounded to the nearest. For example, 1536 / 1024 = 1.50, 2048.5 / 1024 = 2.0005 gives 2.00, and
// 1024 itself stays 1024 MB.
TEST(ShowListText, StorageInfo)
{
    struct Case {
        int count;
        double free;
        std::wstring text;
    };
    const Case cases[] = {
        {12, 2048.5, L"Items: 12 Free Space: 2.00 GB"},
        {0, 1024, L"Items: 0 Free Space: 1024 MB"},
        {3, 1025, L"Items: 3 Free Space: 1.00 GB"},
        {3, 1536, L"Items: 3 Free Space: 1.50 GB"},
        // An exact tie: the digit conversion rounds it away from zero (the runtime would give 2).
        {1, 2.5, L"Items: 1 Free Space: 3 MB"},
        {1, 1152, L"Items: 1 Free Space: 1.13 GB"}, // 1.125 exactly: a tie again
        {-1, -3.4, L"Items: -1 Free Space: -3 MB"},
        {INT_MAX, 999.4, L"Items: 2147483647 Free Space: 999 MB"},
        // 2^240 MB is 2^230 GB exactly, 70 digits: still two decimals however long the number.
        {1, std::ldexp(1.0, 240),
         L"Items: 1 Free Space: 1725436586697640946858688965569256363112777243042596638790631055949824.00 GB"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatStorageInfo(c.count, c.free), c.text) << c.free;
}

// Trailing backslashes are dropped before the text after the last backslash is taken, so a path
// made only of separators gives empty text.
TEST(ShowListText, LastPathPiece)
{
    EXPECT_EQ(LastPathPiece(L"C:\\Shows\\Gig.show"), L"Gig.show");
    EXPECT_EQ(LastPathPiece(L"C:\\Shows\\Gig\\\\"), L"Gig");
    EXPECT_EQ(LastPathPiece(L"Gig"), L"Gig");
    EXPECT_EQ(LastPathPiece(L"\\\\"), L"");
    EXPECT_EQ(LastPathPiece(L""), L"");
}

// The selection is clamped into [0, count - 1], and an empty list gives 0 rather than -1.
TEST(ShowListText, SelectionClampedIntoTheList)
{
    EXPECT_EQ(ClampSelection(-3, 20), 0);
    EXPECT_EQ(ClampSelection(99, 20), 19);
    EXPECT_EQ(ClampSelection(INT_MAX, 20), 19);
    EXPECT_EQ(ClampSelection(7, 20), 7);
    EXPECT_EQ(ClampSelection(5, 0), 0);
}

// Five rows always come back, starting at y 74. The selected row is 50 high and the others 25, and
// the unselected rows alternate, grey ninety first. The window keeps the selection in the third
// place when it can, so 20 rows with selection 10 start at 8. Near the end the window stops at
// count - 5, so selection 19 starts at 15 and sits last.
TEST(ShowListText, RowWindow)
{
    struct Case {
        int count, selected;
        int first, selectedPlace;
    };
    const Case cases[] = {
        {0, -3, 0, 0},  {0, 99, 0, 0},  {2, -3, 0, 0},  {2, 1, 0, 1},   {2, 99, 0, 1},  {5, 0, 0, 0},
        {5, 1, 0, 1},   {5, 10, 0, 4},  {5, 99, 0, 4},  {20, -3, 0, 0}, {20, 0, 0, 0},  {20, 1, 0, 1},
        {20, 10, 8, 2}, {20, 19, 15, 4}, {20, 99, 15, 4},
    };
    for (const Case& c : cases) {
        const int s = ClampSelection(c.selected, c.count);
        const std::vector<ShowRow> rows = LayOutShowRows(74, s, c.count);
        ASSERT_EQ(rows.size(), 5u);
        int y = 74;
        int unselected = 0;
        for (int k = 0; k < 5; ++k) {
            const ShowRow& row = rows[static_cast<size_t>(k)];
            EXPECT_EQ(row.index, c.first + k) << c.count << " " << c.selected;
            EXPECT_EQ(row.top, y);
            EXPECT_EQ(row.selected, k == c.selectedPlace) << c.count << " " << c.selected << " row " << k;
            EXPECT_EQ(row.height, row.selected ? 50 : 25);
            if (!row.selected) {
                EXPECT_EQ(row.greyNinety, unselected++ % 2 == 0) << k;
            }
            y += row.height;
        }
        EXPECT_EQ(y, 74 + 150) << "four rows of 25 and one of 50";
    }
}

// The sum saturates at the int range, so 528 + INT_MAX stays INT_MAX instead of wrapping.
TEST(ShowListText, OffsetStaysWithinInt)
{
    EXPECT_EQ(OffsetX(74, 100), 174);
    EXPECT_EQ(OffsetX(528, INT_MAX), INT_MAX);
    EXPECT_EQ(OffsetX(74, INT_MIN), INT_MIN + 74);
    EXPECT_EQ(OffsetX(INT_MAX, 2), INT_MAX);
}

} // namespace
