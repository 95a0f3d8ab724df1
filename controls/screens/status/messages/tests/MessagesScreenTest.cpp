/*
 * Tests the MessagesScreen functions without any drawing. The cases cover storing parameters by id
 * and kind, the position, window and outline rules, row boxes and the row-height label, alignment
 * per column, header title boxes, and splitting a message into keyed column values. Each test
 * builds a MessagesScreenParameters by hand, so the cases pin the rules the control's paint relies
 * on.
 */
#include "MessagesScreen.h"

#include "qiro_testkit/IdTable.h"

#include <gtest/gtest.h>

#include <climits>
#include <list>

namespace {

using namespace qiro::screens;
using qiro::drawing::Box;

// Messages carrying only a Text value.
std::vector<std::wstring> Numbered(int count)
{
    std::vector<std::wstring> messages;
    for (int i = 0; i < count; ++i) messages.push_back(L"Text%message " + std::to_wstring(i));
    return messages;
}

// Written from the screen's parameter table; id 5 takes a list and keeps its texts in order.
TEST(MessagesScreen, IdsReachTheirMembers)
{
    using P = MessagesScreenParameters;
    qiro_testkit::ExpectIdsReachTheirMembers<P>(
        {
            {1, std::vector<std::wstring>{L"Time", L"Text"}, &P::keys},
            {2, std::vector<std::wstring>{L"TIME", L"MESSAGE"}, &P::titles},
            {3, std::vector<int>{100, 200}, &P::widths},
            {4, std::vector<std::wstring>{L"left", L"right"}, &P::alignments},
            {5, std::list<std::wstring>{L"Time%12:00", L"Text%Fan"},
             [](const P& p) -> qiro_testkit::IdValue {
                 // Messages are stored as a vector, so they are turned back into a list to compare
                 // with the list written.
                 return std::list<std::wstring>(p.messages.begin(), p.messages.end());
             }},
            {6, 1006, &P::selected},
            {7, 1007, &P::autoScroll},
            {8, 1008, &P::doubleRows},
            {9, std::vector<std::wstring>{L"Small", L"Large"}, &P::rowHeightLabels},
            {10, L"kept", &P::stored10},
        },
        SetMessagesScreenParameter);
}

TEST(MessagesScreen, ParameterTableStoresEachIdOfItsKindOnly)
{
    MessagesScreenParameters p;
    EXPECT_EQ(p.rowHeightLabels, (std::vector<std::wstring>{L"", L""}));
    const std::list<std::wstring> list{L"Time%12:00", L"Text%Fan"};
    const std::vector<std::wstring> texts{L"Time", L"Text"};
    const std::vector<int> ints{100, 200};
    EXPECT_TRUE(SetMessagesScreenParameter(p, 5, qiro::ValueCell(list)));
    // A vector for id 5 is refused and leaves the list stored just before.
    EXPECT_FALSE(SetMessagesScreenParameter(p, 5, qiro::ValueCell(texts)));
    EXPECT_EQ(p.messages, (std::vector<std::wstring>{L"Time%12:00", L"Text%Fan"}));
    for (int id : {1, 2, 4, 9}) {
        EXPECT_TRUE(SetMessagesScreenParameter(p, static_cast<std::int16_t>(id), qiro::ValueCell(texts))) << id;
        EXPECT_FALSE(SetMessagesScreenParameter(p, static_cast<std::int16_t>(id), qiro::ValueCell(list))) << id;
    }
    EXPECT_TRUE(SetMessagesScreenParameter(p, 3, qiro::ValueCell(ints)));
    EXPECT_FALSE(SetMessagesScreenParameter(p, 3, qiro::ValueCell(texts)));
    for (int id : {6, 7, 8}) {
        // Ids 6 to 8 each store their own id, which is why doubleRows ends as 8.
        EXPECT_TRUE(SetMessagesScreenParameter(p, static_cast<std::int16_t>(id), qiro::ValueCell(id))) << id;
        EXPECT_FALSE(SetMessagesScreenParameter(p, static_cast<std::int16_t>(id), qiro::ValueCell(texts))) << id;
    }
    EXPECT_TRUE(SetMessagesScreenParameter(p, 10, qiro::ValueCell(std::wstring(L"kept"))));
    for (int id : {0, 11, -1}) {
        // Ids outside 1 to 10 are refused whatever the value.
        EXPECT_FALSE(SetMessagesScreenParameter(p, static_cast<std::int16_t>(id), qiro::ValueCell(1))) << id;
    }
    EXPECT_EQ(p.stored10, L"kept");
    EXPECT_EQ(p.widths, ints);
    EXPECT_EQ(p.doubleRows, 8);
}

TEST(MessagesScreen, WindowAndOutlineOverCountSelectionAutoScrollAndRowHeight)
{
    struct Case {
        int messages;
        int selected;
        int autoScroll;
        int doubleRows;
        int position;
        MessageWindow shown;
        std::optional<int> outlined;
    };
    // Traced from the cases: with 10 messages and 8 rows, selection 5 gives position 5 and a
    // window from four rows back, {1, 9}. Auto scroll moves the position to the last message, 9,
    // and the window clamps to the final eight, {2, 10}. A negative selection reads as 0. A
    // selection past the end keeps its value, shows the final rows and outlines nothing.
    const Case cases[] = {
        {10, 0, 1, 0, 9, {2, 10}, std::nullopt},
        {10, 0, 0, 0, 0, {0, 8}, 0},
        {10, 5, 0, 0, 5, {1, 9}, 5},
        {10, 3, 1, 1, 9, {6, 10}, std::nullopt},
        {10, 9, 0, 1, 9, {6, 10}, 9},
        {0, 0, 1, 0, 0, {0, 0}, std::nullopt},
        {0, 0, 0, 0, 0, {0, 0}, std::nullopt},      // no messages: nothing outlined
        {10, 12, 0, 0, 12, {2, 10}, std::nullopt},   // past the last message: nothing outlined
        {10, 10, 0, 0, 10, {2, 10}, std::nullopt},
        {10, -4, 0, 0, 0, {0, 8}, 0},
        {3, 2, 0, 0, 2, {0, 3}, 2},
        {10, 0, 2, 0, 0, {0, 8}, 0},                 // auto scroll only when exactly 1
        {10, INT_MAX, 0, 0, INT_MAX, {2, 10}, std::nullopt},
    };
    for (const Case& c : cases) {
        MessagesScreenParameters p;
        p.messages = Numbered(c.messages);
        p.selected = c.selected;
        p.autoScroll = c.autoScroll;
        p.doubleRows = c.doubleRows;
        const int position = MessagePosition(p);
        EXPECT_EQ(position, c.position) << c.messages << " " << c.selected << " " << c.autoScroll;
        EXPECT_EQ(MessagesShown(p, position), c.shown) << c.messages << " " << c.selected << " " << c.autoScroll;
        EXPECT_EQ(OutlinedMessage(p, position), c.outlined) << c.messages << " " << c.selected;
        // The scroll bar position is the position capped at the message count.
        EXPECT_EQ(ScrollBarPosition(p, position), std::min(position, c.messages));
    }
}

TEST(MessagesScreen, RowsAndButtonLabel)
{
    MessagesScreenParameters p;
    EXPECT_EQ(VisibleMessages(p), 8);
    // Rows are 23 px high at a 24 px pitch from y 45, so row 7 spans 213 to 236.
    EXPECT_EQ(MessageRowBox(p, 0), (Box{6, 45, 619, 68}));
    EXPECT_EQ(MessageRowBox(p, 7), (Box{6, 213, 619, 236}));
    p.rowHeightLabels = {L"Normal", L"Double"};
    EXPECT_EQ(RowHeightLabel(p), L"Double");
    // Any nonzero doubleRows gives 4 rows at a 48 px pitch: row 3 starts at 45 + 144 = 189.
    p.doubleRows = -1;
    EXPECT_EQ(VisibleMessages(p), 4);
    EXPECT_EQ(MessageRowBox(p, 3), (Box{6, 189, 619, 236}));
    // With single rows the button shows the second label; with double rows it shows the first; an
    // empty label list gives an empty string.
    EXPECT_EQ(RowHeightLabel(p), L"Normal");
    p.rowHeightLabels = {};
    EXPECT_EQ(RowHeightLabel(p), L"");
}

TEST(MessagesScreen, AlignmentPerColumn)
{
    MessagesScreenParameters p;
    // Only the exact lowercase "left" and "right" are matched. "Left", "centre" and a missing
    // entry all give Centre.
    p.alignments = {L"left", L"right", L"Left", L"centre"};
    EXPECT_EQ(AlignmentOf(p, 0), ColumnAlignment::Left);
    EXPECT_EQ(AlignmentOf(p, 1), ColumnAlignment::Right);
    EXPECT_EQ(AlignmentOf(p, 2), ColumnAlignment::Centre);
    EXPECT_EQ(AlignmentOf(p, 3), ColumnAlignment::Centre);
    EXPECT_EQ(AlignmentOf(p, 4), ColumnAlignment::Centre) << "missing";
}

// The title count is the shorter of the titles and widths lists.
TEST(MessagesScreen, HeaderTitlesSixPixelsInAndAsManyAsBothLists)
{
    MessagesScreenParameters p;
    p.titles = {L"Time", L"Source", L"Text"};
    p.widths = {100, 150};
    std::vector<ColumnText> titles = HeaderTitles(p);
    ASSERT_EQ(titles.size(), 2u);
    // Column 0 spans x 5 to 105 and its text is inset 6 px on each side, giving 11 to 99. Column 1
    // spans 105 to 255, giving 111 to 249.
    EXPECT_EQ(titles[0], (ColumnText{0, Box{11, 21, 99, 43}, L"Time"}));
    EXPECT_EQ(titles[1], (ColumnText{1, Box{111, 21, 249, 43}, L"Source"}));
    p.widths = {100, 0, 700};
    titles = HeaderTitles(p);
    ASSERT_EQ(titles.size(), 2u) << "an empty column has no title";
    // The third column spans 105 to 805. It is clipped to the list's right edge at 620, then inset
    // to 614.
    EXPECT_EQ(titles[1], (ColumnText{2, Box{111, 21, 614, 43}, L"Text"})) << "clipped to the list";
}

// A message is read as alternating key and value fields split on "%". Empty fields are skipped, so
// "Time%%12:00" still pairs Time with 12:00. A key not among the column keys, such as Level, is
// dropped. A trailing key with no value gives nothing.
TEST(MessagesScreen, ValuesGoToTheirKeysColumns)
{
    MessagesScreenParameters p;
    p.keys = {L"Time", L"Source", L"Text"};
    p.widths = {100, 150, 300};
    const Box row{6, 45, 619, 68};
    struct Case {
        std::wstring message;
        std::vector<ColumnText> values;
    };
    const Case cases[] = {
        {L"Time%12:00%Text%Fan failure",
         {{0, Box{11, 45, 99, 68}, L"12:00"}, {2, Box{261, 45, 549, 68}, L"Fan failure"}}},
        {L"Time%%12:00%Text%Fan failure",
         {{0, Box{11, 45, 99, 68}, L"12:00"}, {2, Box{261, 45, 549, 68}, L"Fan failure"}}},
        {L"%Time%12:00%Text", {{0, Box{11, 45, 99, 68}, L"12:00"}}},
        {L"Level%3%Source%PSU", {{1, Box{111, 45, 249, 68}, L"PSU"}}},
        {L"", {}},
        {L"%%%", {}},
        {L"Time", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MessageValues(p, c.message, row), c.values) << std::string(c.message.begin(), c.message.end());
    }
    // A key whose column has no width, or a width of 0 or less, is skipped.
    p.widths = {100, -20};
    EXPECT_TRUE(MessageValues(p, L"Source%PSU%Text%x", row).empty());
}

} // namespace
