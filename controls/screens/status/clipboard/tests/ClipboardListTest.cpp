/*
 * Tests the seven-row clipboard list layout. It checks how "%nam%…%tim%…" entries are read and the
 * placeholder-padded sequence the rows show. It also checks where each row and its name and time
 * cells fall, and how a name's text, colour, italics and white background are chosen.
 */
#include "ClipboardList.h"

#include <gtest/gtest.h>

namespace {

using namespace qiro::screens;
using qiro::drawing::Box;

std::wstring Entry(const std::wstring& name, const std::wstring& time = L"01.02.2026 10:00")
{
    return L"%nam%" + name + L"%tim%" + time;
}

// The list spans 74 to 274, 200 px: six 25 px rows and a 50 px middle row; the name column is 150
// px.
ClipboardListShape Shape(int position)
{
    ClipboardListShape shape;
    shape.rect = Box{74, 74, 322, 274};
    shape.position = position;
    shape.nameWidth = 150;
    return shape;
}

std::vector<std::wstring> Names(const std::vector<ClipboardRow>& rows)
{
    std::vector<std::wstring> names;
    for (const ClipboardRow& row : rows) names.push_back(row.name);
    return names;
}

TEST(ClipboardList, EntriesReadFromTheirKeyValuePieces)
{
    EXPECT_EQ(ReadClipboardEntry(Entry(L"Show A", L"today")), (ClipboardEntry{L"Show A", L"today"}));
    // The placeholder entry reads as a single space for both name and time.
    EXPECT_EQ(ReadClipboardEntry(kPlaceholderEntry), (ClipboardEntry{L" ", L" "}));
    // A missing "%nam%" piece gives an empty name rather than failing.
    EXPECT_EQ(ReadClipboardEntry(L"%tim%noon"), (ClipboardEntry{L"", L"noon"}));
    EXPECT_EQ(ReadClipboardEntry(L""), (ClipboardEntry{L"", L""}));
}

TEST(ClipboardList, ShownSequence)
{
    // The sequence is the entries plus three placeholders on each side, but never under seven: 0
    // entries give 7, 2 give 8, 5 give 11.
    EXPECT_EQ(ShownSequenceLength(0), 7u);
    EXPECT_EQ(ShownSequenceLength(2), 8u);
    EXPECT_EQ(ShownSequenceLength(5), 11u);
    const std::vector<std::wstring> two{L"a", L"b"};
    const std::wstring placeholder = kPlaceholderEntry;
    const std::vector<std::wstring> shown{placeholder, placeholder, placeholder, L"a",
                                          L"b",        placeholder, placeholder, placeholder};
    for (long long i = 0; i < 8; ++i) EXPECT_EQ(ShownSequenceEntry(two, i), shown[static_cast<size_t>(i)]) << i;
    // Outside the sequence: nothing.
    for (const long long i : {-1LL, 8LL, 9LL, 1LL << 40}) EXPECT_EQ(ShownSequenceEntry(two, i), L"") << i;
    // Fewer than one entry still fills seven rows with placeholders.
    for (long long i = 0; i < 7; ++i) EXPECT_EQ(ShownSequenceEntry({}, i), placeholder) << i;
    EXPECT_EQ(ShownSequenceEntry({}, 7), L"");
}

TEST(ClipboardList, RowsAroundTheSelectedEntry)
{
    struct Case {
        std::vector<std::wstring> entries;
        int position;
        std::vector<std::wstring> names;
    };
    const std::wstring b = L" ";
    // Row k shows sequence index position + k, so the middle row (k 3) shows entry position. For
    // example, position 3 of four entries puts "D" in the middle and A to C above it.
    const Case cases[] = {
        {{Entry(L"A"), Entry(L"B")}, 0, {b, b, b, L"A", L"B", b, b}},
        {{Entry(L"A"), Entry(L"B")}, 1, {b, b, L"A", L"B", b, b, b}},
        {{Entry(L"A"), Entry(L"B"), Entry(L"C"), Entry(L"D")}, 3, {L"A", L"B", L"C", L"D", b, b, b}},
        {{}, 0, {b, b, b, b, b, b, b}},
        {{Entry(L"A")}, 0, {b, b, b, L"A", b, b, b}},
    };
    for (const Case& c : cases) {
        const auto rows = LayOutClipboardList(c.entries, Shape(c.position));
        EXPECT_EQ(Names(rows), c.names) << c.position;
        // Every row's sequence index is position + k, whatever the entry count.
        for (int k = 0; k < 7; ++k) EXPECT_EQ(rows[k].sequenceIndex, c.position + k);
    }
}

TEST(ClipboardList, RowGeometryAndCells)
{
    const auto rows = LayOutClipboardList({Entry(L"A")}, Shape(0));
    EXPECT_EQ(rows[0].row, (Box{74, 74, 322, 99}));
    // Only the middle row is 50 px high; the rest are 25.
    EXPECT_EQ(rows[3].row, (Box{74, 149, 322, 199}));
    EXPECT_TRUE(rows[3].middle);
    EXPECT_EQ(rows[6].row, (Box{74, 249, 322, 274}));
    // The name cell starts 2 px into the list and ends at 74 + 150 = 224; the time cell starts 2
    // px after that and runs to the right edge.
    EXPECT_EQ(rows[3].nameCell, (Box{76, 149, 224, 199}));
    EXPECT_EQ(rows[3].timeCell, (Box{226, 149, 322, 199}));
    // A name column of no width shows no name; the time starts 2 px into the list.
    ClipboardListShape shape = Shape(0);
    shape.nameWidth = -40;
    const auto narrow = LayOutClipboardList({Entry(L"A")}, shape);
    EXPECT_FALSE(narrow[3].nameCell.has_value());
    EXPECT_EQ(narrow[3].timeCell, (Box{76, 149, 322, 199}));
    // One wider than the list leaves no time cell.
    shape.nameWidth = 5000;
    const auto wide = LayOutClipboardList({Entry(L"A")}, shape);
    EXPECT_EQ(wide[3].nameCell, (Box{76, 149, 322, 199}));
    EXPECT_FALSE(wide[3].timeCell.has_value());
}

TEST(ClipboardList, NameLooks)
{
    ClipboardListShape shape = Shape(0);
    shape.currentName = L"Tour";
    shape.markCurrent = true;
    shape.marked = L"Picked";
    // Position 0 puts "_Backup" in the middle row and the other three entries in rows 4 to 6.
    const auto rows =
        LayOutClipboardList({Entry(L"_Backup"), Entry(L"DEFAULT LIBRARY"), Entry(L"Tour"), Entry(L"Picked")}, shape);
    // Middle row (position 0): "_Backup" without its underscore, italic, light grey.
    EXPECT_EQ(rows[3].name, L"Backup");
    EXPECT_TRUE(rows[3].italic);
    EXPECT_EQ(rows[3].colour, NameColour::LightGrey);
    // The others are italic; "DEFAULT LIBRARY" light grey, the current entry yellow.
    EXPECT_EQ(rows[4].name, L"DEFAULT LIBRARY");
    EXPECT_TRUE(rows[4].italic);
    EXPECT_EQ(rows[4].colour, NameColour::LightGrey);
    EXPECT_EQ(rows[5].colour, NameColour::Yellow);
    EXPECT_TRUE(rows[5].current);
    // A marked name is black on white only in the middle row.
    EXPECT_EQ(rows[6].colour, NameColour::White);
    EXPECT_FALSE(rows[6].onWhite);
    EXPECT_TRUE(rows[6].italic);
    // Position 3 brings "Picked" into the middle row.
    shape.position = 3;
    const auto moved = LayOutClipboardList({Entry(L"_Backup"), Entry(L"DEFAULT LIBRARY"), Entry(L"Tour"),
                                            Entry(L"Picked")},
                                           shape);
    EXPECT_EQ(moved[3].name, L"Picked");
    EXPECT_FALSE(moved[3].italic);
    EXPECT_EQ(moved[3].colour, NameColour::Black);
    EXPECT_TRUE(moved[3].onWhite);
    // Without current-entry colouring the current entry keeps its colour.
    shape.markCurrent = false;
    shape.position = 2;
    const auto plain = LayOutClipboardList({Entry(L"_Backup"), Entry(L"DEFAULT LIBRARY"), Entry(L"Tour")}, shape);
    EXPECT_TRUE(plain[3].current);
    EXPECT_EQ(plain[3].colour, NameColour::White);
    // In the middle row an ordinary name is not italic; in the other rows each name checked here
    // is.
    EXPECT_FALSE(plain[3].italic);
}

} // namespace
