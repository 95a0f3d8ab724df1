/*
 * Tests the pure part of the MIDI events list with no drawing. It checks how ids reach the
 * parameter members, which kinds are accepted, how kind texts are classified, how cue numbers and
 * times are formatted, and how each line is laid out. TwentyLines builds a full set of twenty
 * entries, which the layout tests then change one field or one length at a time.
 */
#include "MidiEventsList.h"

#include "qiro_testkit/IdTable.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace {

using namespace qiro::screens;
using qiro::drawing::Box;

// Written from the list's parameter table.
TEST(MidiEventsList, IdsReachTheirMembers)
{
    using P = MidiEventsParameters;
    using Texts = std::vector<std::wstring>;
    using Ints = std::vector<int>;
    // Each row gives an id, a value of its kind and the member that value must land in.
    qiro_testkit::ExpectIdsReachTheirMembers<P>(
        {
            {1, Texts{L"Fader 1"}, &P::descriptions},
            {2, Texts{L"Note On"}, &P::kinds},
            {3, Ints{3}, &P::firstNumbers},
            {4, Ints{4}, &P::secondNumbers},
            {5, Ints{5}, &P::lamps},
            {6, 1006, &P::highlighted},
            {7, Texts{L"Cue 7"}, &P::cueDescriptions},
            {8, std::vector<double>{8.5}, &P::cueNumbers},
            {9, Ints{9}, &P::hours},
            {10, Ints{10}, &P::minutes},
            {11, Ints{11}, &P::seconds},
            {12, Ints{12}, &P::frames},
            {13, Texts{L"F0 7F"}, &P::sysExTexts},
        },
        SetMidiEventsParameter);
}

TEST(MidiEventsList, ParameterTableStoresKnownIdsOfTheirKind)
{
    MidiEventsParameters p;
    const std::vector<std::wstring> texts{L"a"};
    const std::vector<int> ints{1};
    const std::vector<double> cues{12.5};
    // Each vector id returns true when given a vector of its own element type.
    for (std::int16_t id : {1, 2, 7, 13}) EXPECT_TRUE(SetMidiEventsParameter(p, id, qiro::ValueCell(texts))) << id;
    for (std::int16_t id : {3, 4, 5, 9, 10, 11, 12}) EXPECT_TRUE(SetMidiEventsParameter(p, id, qiro::ValueCell(ints))) << id;
    EXPECT_TRUE(SetMidiEventsParameter(p, 8, qiro::ValueCell(cues)));
    // The highlighted line is a single int, and -1 is stored as is.
    EXPECT_TRUE(SetMidiEventsParameter(p, 6, qiro::ValueCell(-1)));
    EXPECT_EQ(p.cueNumbers, cues);
    EXPECT_EQ(p.highlighted, -1);
    EXPECT_EQ(p.sysExTexts, texts);
    EXPECT_EQ(p.frames, ints);

    // Ids outside 1 to 13 are refused even for a plain int cell.
    for (std::int16_t id : {0, 14, -1}) EXPECT_FALSE(SetMidiEventsParameter(p, id, qiro::ValueCell(1))) << id;
    // Kinds must match exactly: ints for the double vector, doubles for an int vector and a vector
    // for the scalar are all refused.
    EXPECT_FALSE(SetMidiEventsParameter(p, 8, qiro::ValueCell(ints)));
    EXPECT_FALSE(SetMidiEventsParameter(p, 3, qiro::ValueCell(cues)));
    EXPECT_FALSE(SetMidiEventsParameter(p, 6, qiro::ValueCell(ints)));
    // Refused writes leave the earlier values untouched.
    EXPECT_EQ(p.cueNumbers, cues);
    EXPECT_EQ(p.highlighted, -1);
}

TEST(MidiEventsList, KindTable)
{
    // Matching is exact and case-sensitive. "MMC Loc " with a trailing space is not a locate but
    // still contains "MMC". Lowercase texts and the empty text fall through to TwoNumbers.
    const std::pair<std::wstring, MidiEventKind> cases[] = {
        {L"MMC Loc", MidiEventKind::MmcLocate},  {L"MMC Stop", MidiEventKind::Mmc},
        {L"MMC", MidiEventKind::Mmc},            {L"MMC Loc ", MidiEventKind::Mmc},
        {L"mmc loc", MidiEventKind::TwoNumbers}, {L"SysEx", MidiEventKind::SysEx},
        {L"Go To Cue", MidiEventKind::GoToCue},  {L"Timecode", MidiEventKind::Timecode},
        {L"Prog Chng", MidiEventKind::OneNumber}, {L"Note Off", MidiEventKind::OneNumber},
        {L"Note On", MidiEventKind::TwoNumbers}, {L"sysex", MidiEventKind::TwoNumbers},
        {L"", MidiEventKind::TwoNumbers},
    };
    for (const auto& [kind, expected] : cases) EXPECT_EQ(ClassifyMidiEvent(kind), expected) << kind;
}

TEST(MidiEventsList, CueNumbersAsTheStreamWritesThem)
{
    // Six significant digits turn 1234567 into 1.23457e+06. Infinity is written as "inf".
    const std::pair<double, std::wstring> cases[] = {
        {12.5, L"12.5"}, {3.0, L"3"}, {1234567.0, L"1.23457e+06"}, {-0.25, L"-0.25"}, {0.0, L"0"},
        {1e300, L"1e+300"}, {INFINITY, L"inf"},
    };
    for (const auto& [cue, text] : cases) EXPECT_EQ(CueNumberText(cue), text) << cue;
}

TEST(MidiEventsList, TimeIsZeroPaddedToTwoDigits)
{
    EXPECT_EQ(TimeText(1, 2, 3, 4), L"01:02:03:04");
    EXPECT_EQ(TimeText(23, 59, 0, 29), L"23:59:00:29");
    // Padding only widens to two characters: 100 keeps three digits, and -5 is already two
    // characters long.
    EXPECT_EQ(TimeText(100, -5, 7, 0), L"100:-5:07:00");
}

// Every vector has twenty entries. Lamps alternate 0 and 1, so odd lines are lit.
MidiEventsParameters TwentyLines()
{
    MidiEventsParameters p;
    for (int i = 0; i < 20; ++i) {
        p.descriptions.push_back(L"desc" + std::to_wstring(i));
        p.kinds.push_back(L"Note On");
        p.firstNumbers.push_back(60);
        p.secondNumbers.push_back(127);
        p.lamps.push_back(i % 2);
        p.cueDescriptions.push_back(L"cue" + std::to_wstring(i));
        p.cueNumbers.push_back(12.5);
        p.hours.push_back(1);
        p.minutes.push_back(2);
        p.seconds.push_back(3);
        p.frames.push_back(4);
        p.sysExTexts.push_back(L"F0 7F F7");
    }
    return p;
}

TEST(MidiEventsList, LineColumnsByKind)
{
    MidiEventsParameters p = TwentyLines();
    struct Case {
        std::wstring kind;
        std::wstring description;
        std::wstring first;
        int firstRight;
        std::wstring second;
    };
    // Time kinds widen the first value box to x 251. Go To Cue shows the cue number; SysEx shows
    // its text as the description and no value. Other MMC kinds show only the cue description.
    // Note Off and Prog Chng show one number, and everything else shows two.
    const Case cases[] = {
        {L"MMC Loc", L"cue3", L"01:02:03:04", 251, L""},
        {L"MMC Play", L"cue3", L"", 213, L""},
        {L"SysEx", L"F0 7F F7", L"", 213, L""},
        {L"Go To Cue", L"cue3", L"12.5", 213, L""},
        {L"Timecode", L"cue3", L"01:02:03:04", 251, L""},
        {L"Prog Chng", L"desc3", L"60", 213, L""},
        {L"Note Off", L"desc3", L"60", 213, L""},
        {L"Ctrl Chng", L"desc3", L"60", 213, L"127"},
        {L"mmc loc", L"desc3", L"60", 213, L"127"},
    };
    for (const Case& c : cases) {
        p.kinds[3] = c.kind;
        const MidiEventLine line = LayOutMidiEventLine(p, 3);
        EXPECT_EQ(line.kind, c.kind);
        EXPECT_EQ(line.description, c.description) << c.kind;
        EXPECT_EQ(line.firstValue, c.first) << c.kind;
        EXPECT_EQ(line.firstValueBox, (Box{183, 68, c.firstRight, 80})) << c.kind;
        EXPECT_EQ(line.secondValue, c.second) << c.kind;
    }
}

TEST(MidiEventsList, LinePlacesNumberLampAndHighlight)
{
    MidiEventsParameters p = TwentyLines();
    p.highlighted = 3;
    const MidiEventLine third = LayOutMidiEventLine(p, 3);
    EXPECT_EQ(third.top, 68);
    EXPECT_EQ(third.number, L"4");
    EXPECT_TRUE(third.highlighted);
    EXPECT_TRUE(third.lit);
    EXPECT_EQ(third.lamp, (Box{256, 70, 264, 78}));
    const MidiEventLine last = LayOutMidiEventLine(p, 19);
    // The last line's top is 29 + 247 = 276, and its number reads "20".
    EXPECT_EQ(last.top, 29 + 13 * 19);
    EXPECT_EQ(last.number, L"20");
    EXPECT_FALSE(last.highlighted);
    p.highlighted = -1;
    for (int i = 0; i < 20; ++i) EXPECT_FALSE(LayOutMidiEventLine(p, i).highlighted) << i;
}

TEST(MidiEventsList, MissingEntriesLeaveTheirColumnEmpty)
{
    // Every vector empty: the number and an unlit lamp, nothing else (no "0").
    const MidiEventLine empty = LayOutMidiEventLine(MidiEventsParameters{}, 5);
    EXPECT_EQ(empty.number, L"6");
    EXPECT_EQ(empty.kind, L"");
    EXPECT_EQ(empty.description, L"");
    EXPECT_EQ(empty.firstValue, L"");
    EXPECT_EQ(empty.secondValue, L"");
    EXPECT_FALSE(empty.lit);

    // Nineteen entries: line 19 reads nothing, line 18 everything.
    MidiEventsParameters p = TwentyLines();
    for (auto* list : {&p.firstNumbers, &p.secondNumbers, &p.lamps, &p.hours}) list->resize(19);
    for (auto* list : {&p.descriptions, &p.kinds, &p.cueDescriptions}) list->resize(19);
    p.cueNumbers.resize(19);
    p.lamps[18] = 1;
    const MidiEventLine last = LayOutMidiEventLine(p, 19);
    EXPECT_EQ(last.kind, L"");
    EXPECT_EQ(last.firstValue, L"");
    EXPECT_EQ(last.secondValue, L"");
    EXPECT_FALSE(last.lit);
    EXPECT_EQ(LayOutMidiEventLine(p, 18).secondValue, L"127");
    EXPECT_TRUE(LayOutMidiEventLine(p, 18).lit);
    // A time without its hours is not written; the other kinds still read their entries.
    p.kinds[19 - 1] = L"Timecode";
    p.hours.resize(18);
    EXPECT_EQ(LayOutMidiEventLine(p, 18).firstValue, L"");
    p.kinds[17] = L"Go To Cue";
    EXPECT_EQ(LayOutMidiEventLine(p, 17).firstValue, L"12.5");
}

} // namespace
