/*
 * Unit tests of the MIDI device page's pure parts: storing parameters by id and value kind,
 * choosing the list from the mode text, reading the first column width and laying out the six
 * table rows. Numbered builds count texts prefix0, prefix1 and so on for list contents.
 */
#include "MidiDeviceConfig.h"

#include "qiro_testkit/IdTable.h"

#include <gtest/gtest.h>

namespace {

using namespace qiro::screens;

std::vector<std::wstring> Numbered(const std::wstring& prefix, int count)
{
    std::vector<std::wstring> texts;
    for (int i = 0; i < count; ++i) texts.push_back(prefix + std::to_wstring(i));
    return texts;
}

// Written from the page's parameter table.
TEST(MidiDeviceConfig, IdsReachTheirMembers)
{
    using P = MidiDeviceConfigParameters;
    using Texts = std::vector<std::wstring>;
    // Each id is written with a distinct value and must land in exactly the member named beside
    // it.
    qiro_testkit::ExpectIdsReachTheirMembers<P>(
        {
            {1, std::vector<int>{90}, &P::columnWidths},
            {2, L"TX", &P::mode},
            {3, Texts{L"RX 3"}, &P::rxChannels},
            {4, Texts{L"RX 4"}, &P::rxDevices},
            {5, Texts{L"TX 5"}, &P::txChannels},
            {6, Texts{L"TX 6"}, &P::txDevices},
            {7, 1007, &P::rxSelected},
            {8, 1008, &P::txSelected},
            {9, Texts{L"ID 9"}, &P::deviceIds},
            {10, Texts{L"ID 10"}, &P::idDevices},
            {11, 1011, &P::idSelected},
        },
        SetMidiDeviceConfigParameter);
}

TEST(MidiDeviceConfig, ParameterTableStoresKnownIdsOfTheirKind)
{
    MidiDeviceConfigParameters p;
    const std::vector<int> widths{90};
    const std::vector<std::wstring> names{L"Synth"};
    const std::wstring mode = L"TX";
    EXPECT_TRUE(SetMidiDeviceConfigParameter(p, 1, qiro::ValueCell(widths)));
    EXPECT_TRUE(SetMidiDeviceConfigParameter(p, 2, qiro::ValueCell(mode)));
    // Every string-list id takes the same names, while the int ids below store their own id as the
    // value.
    for (std::int16_t id : {3, 4, 5, 6, 9, 10}) EXPECT_TRUE(SetMidiDeviceConfigParameter(p, id, qiro::ValueCell(names))) << id;
    for (std::int16_t id : {7, 8, 11}) EXPECT_TRUE(SetMidiDeviceConfigParameter(p, id, qiro::ValueCell(id))) << id;
    EXPECT_EQ(p.columnWidths, widths);
    EXPECT_EQ(p.mode, mode);
    EXPECT_EQ(p.rxChannels, names);
    EXPECT_EQ(p.idDevices, names);
    EXPECT_EQ(p.rxSelected, 7);
    EXPECT_EQ(p.txSelected, 8);
    EXPECT_EQ(p.idSelected, 11);

    // Unknown ids and other kinds are refused and store nothing.
    for (std::int16_t id : {0, 12, -1, 255}) EXPECT_FALSE(SetMidiDeviceConfigParameter(p, id, qiro::ValueCell(1))) << id;
    EXPECT_FALSE(SetMidiDeviceConfigParameter(p, 1, qiro::ValueCell(names)));
    EXPECT_FALSE(SetMidiDeviceConfigParameter(p, 2, qiro::ValueCell(3)));
    EXPECT_FALSE(SetMidiDeviceConfigParameter(p, 7, qiro::ValueCell(mode)));
    EXPECT_FALSE(SetMidiDeviceConfigParameter(p, 3, qiro::ValueCell(widths)));
    EXPECT_EQ(p.columnWidths, widths);
    EXPECT_EQ(p.mode, mode);
    EXPECT_EQ(p.rxSelected, 7);
}

TEST(MidiDeviceConfig, ModeTextChoosesTheList)
{
    MidiDeviceConfigParameters p;
    p.rxSelected = 1;
    p.txSelected = 2;
    p.idSelected = 3;
    struct Case {
        std::wstring mode;
        int expected;
        const std::vector<std::wstring>* first;
        const std::vector<std::wstring>* second;
        int selected;
        std::wstring header1;
        std::wstring header2;
    };
    // Only the exact texts RX and TX match. Lower case, empty text and a trailing space all choose
    // the device-ID list, whose second header still reads TX DEVICE NAME.
    const Case cases[] = {
        {L"RX", 0, &p.rxChannels, &p.rxDevices, 1, L"CHANNEL", L"RX DEVICE NAME"},
        {L"TX", 1, &p.txChannels, &p.txDevices, 2, L"CHANNEL", L"TX DEVICE NAME"},
        {L"rx", 2, &p.deviceIds, &p.idDevices, 3, L"DEVICE ID", L"TX DEVICE NAME"},
        {L"", 2, &p.deviceIds, &p.idDevices, 3, L"DEVICE ID", L"TX DEVICE NAME"},
        {L"RX ", 2, &p.deviceIds, &p.idDevices, 3, L"DEVICE ID", L"TX DEVICE NAME"},
    };
    for (const Case& c : cases) {
        p.mode = c.mode;
        const MidiListChoice choice = ChooseMidiList(p);
        EXPECT_EQ(choice.mode, c.expected) << c.mode;
        EXPECT_EQ(choice.firstColumn, c.first) << c.mode;
        EXPECT_EQ(choice.secondColumn, c.second) << c.mode;
        EXPECT_EQ(choice.selected, c.selected) << c.mode;
        EXPECT_EQ(choice.firstHeader, c.header1) << c.mode;
        EXPECT_EQ(choice.secondHeader, c.header2) << c.mode;
    }
}

TEST(MidiDeviceConfig, FirstColumnWidthIsZeroWithoutEntry)
{
    MidiDeviceConfigParameters p;
    // Default parameters hold no widths, so the result is 0. Otherwise the first entry is used and
    // the rest ignored.
    EXPECT_EQ(FirstColumnWidth(p), 0);
    p.columnWidths = {120, 40};
    EXPECT_EQ(FirstColumnWidth(p), 120);
}

TEST(MidiDeviceConfig, ThreeRowsSelectingRowOnePadWithNoMidi)
{
    const std::vector<std::wstring> channels{L"1", L"2", L"3"};
    const std::vector<std::wstring> devices{L"Synth", L"Drums", L"Keys"};
    // For a table top of 45 the rows start at 46. Selected row 1 is 50 px high, so row 2 starts at
    // 121, and the rows past the three entries are padded with NO MIDI! in both columns.
    const auto rows = LayOutMidiTableRows(45, channels, devices, 1);
    const std::vector<MidiTableRow> expected{
        {0, 46, 25, false, L"1", L"Synth"},        {1, 71, 50, true, L"2", L"Drums"},
        {2, 121, 25, false, L"3", L"Keys"},        {3, 146, 25, false, L"NO MIDI!", L"NO MIDI!"},
        {4, 171, 25, false, L"NO MIDI!", L"NO MIDI!"}, {5, 196, 25, false, L"NO MIDI!", L"NO MIDI!"},
    };
    EXPECT_EQ(rows, expected);
    // The columns given stay as they were.
    EXPECT_EQ(channels.size(), 3u);
    EXPECT_EQ(devices.size(), 3u);
}

TEST(MidiDeviceConfig, EmptyListShowsSixRowsOfNoMidi)
{
    // Even an empty list has row 0 selected at 50 px. The six rows then end at 46 + 50 + 5 x 25 =
    // 221.
    const auto rows = LayOutMidiTableRows(45, {}, {}, 0);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_TRUE(rows[0].selected);
    EXPECT_EQ(rows[0].height, 50);
    for (const MidiTableRow& row : rows) {
        EXPECT_EQ(row.firstText, L"NO MIDI!");
        EXPECT_EQ(row.secondText, L"NO MIDI!");
    }
    EXPECT_EQ(rows[5].top + rows[5].height, 221);
}

TEST(MidiDeviceConfig, TwentyRowsWindowFollowsTheSelection)
{
    const auto first = Numbered(L"ch", 20);
    const auto second = Numbered(L"dev", 20);
    struct Case {
        int selected;
        int firstShown;
        int selectedSlot; // -1: none shown selected
    };
    // A window of six over 20 rows: selecting 19 shows rows 14 to 19 with slot 5 selected, and 10
    // shows 8 to 13 with slot 2. Selecting -1 shows from row 0 with nothing selected, and 25, past
    // the end, shows the last six with nothing selected.
    const Case cases[] = {{19, 14, 5}, {0, 0, 0}, {10, 8, 2}, {-1, 0, -1}, {25, 14, -1}};
    for (const Case& c : cases) {
        const auto rows = LayOutMidiTableRows(45, first, second, c.selected);
        ASSERT_EQ(rows.size(), 6u);
        for (int k = 0; k < 6; ++k) {
            EXPECT_EQ(rows[k].index, c.firstShown + k) << c.selected;
            EXPECT_EQ(rows[k].firstText, L"ch" + std::to_wstring(c.firstShown + k)) << c.selected;
            EXPECT_EQ(rows[k].selected, k == c.selectedSlot) << c.selected;
            // Only the selected slot is 50 px high; every other slot is 25.
            EXPECT_EQ(rows[k].height, k == c.selectedSlot ? 50 : 25) << c.selected;
        }
    }
}

TEST(MidiDeviceConfig, ShortSecondColumnReadsNothingPastItsEnd)
{
    const auto first = Numbered(L"ch", 8);
    // Eight first-column entries with one second: once the second column runs out, its text is
    // empty, not NO MIDI!, since the first column still has entries there.
    const auto rows = LayOutMidiTableRows(45, first, {L"only"}, 0);
    EXPECT_EQ(rows[0].secondText, L"only");
    EXPECT_EQ(rows[1].secondText, L"");
    EXPECT_EQ(rows[5].secondText, L"");
}

} // namespace
