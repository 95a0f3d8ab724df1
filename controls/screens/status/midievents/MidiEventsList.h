#pragma once

// The MIDI events list's parameter table and what each of its twenty lines shows, without any
// drawing. Pure.

#include "qiro/ValueCell.h"
#include "qiro/drawing/Box.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qiro::screens {

// Parameter ids of the MIDI events list, in the order of its parameter table.
struct MidiEventsId {
    enum : std::int16_t {
        DescriptionTexts = 1,
        EventKindTexts = 2,
        FirstNumbers = 3,
        SecondNumbers = 4,
        Lamps = 5,
        HighlightedLine = 6,
        CueDescriptionTexts = 7,
        CueNumbers = 8,
        Hours = 9,
        Minutes = 10,
        Seconds = 11,
        Frames = 12,
        SysExTexts = 13,
    };
};

// Every parameter of the list; vectors hold one entry per line.
struct MidiEventsParameters {
    std::vector<std::wstring> descriptions;     // generic events
    std::vector<std::wstring> kinds;
    std::vector<int> firstNumbers;
    std::vector<int> secondNumbers;
    std::vector<int> lamps;                     // non-zero lit
    int highlighted = 0;                        // -1 none
    std::vector<std::wstring> cueDescriptions;  // cue, time-code and MMC events
    std::vector<double> cueNumbers;
    std::vector<int> hours;
    std::vector<int> minutes;
    std::vector<int> seconds;
    std::vector<int> frames;
    std::vector<std::wstring> sysExTexts;
};

// Stores a known id's value (1 to 13) when the cell holds the id's kind; false otherwise.
bool SetMidiEventsParameter(MidiEventsParameters& parameters, std::int16_t id, const qiro::ValueCell& cell);

// Which columns a line shows, by its kind text compared exactly, case included; the first
// match wins: "MMC Loc" before any other text containing "MMC".
enum class MidiEventKind { MmcLocate, Mmc, SysEx, GoToCue, Timecode, OneNumber, TwoNumbers };
MidiEventKind ClassifyMidiEvent(const std::wstring& kind);

// A cue number as the standard stream writes a double: six significant digits, general format,
// in the classic locale (12.5, 3, 1.23457e+06).
std::wstring CueNumberText(double cue);
// hours ":" minutes ":" seconds ":" frames, each at least two digits, zero padded.
std::wstring TimeText(int hours, int minutes, int seconds, int frames);

inline constexpr int kMidiEventLines = 20;

// One line of the list: the texts of its columns and where they go. A missing vector entry
// leaves its column empty.
struct MidiEventLine {
    int top = 0;                   // 29 + 13 i; the line is 12 px high
    bool highlighted = false;
    std::wstring number;           // i + 1, right aligned in (7, top)-(20, top + 12)
    std::wstring kind;             // in (27, top)-(94, top + 12)
    std::wstring description;      // in (96, top)-(181, top + 12)
    std::wstring firstValue;       // in firstValueBox
    qiro::drawing::Box firstValueBox;
    std::wstring secondValue;      // in (215, top)-(245, top + 12)
    bool lit = false;
    qiro::drawing::Box lamp;       // (256, top + 2)-(264, top + 10)
    friend bool operator==(const MidiEventLine&, const MidiEventLine&) = default;
};

MidiEventLine LayOutMidiEventLine(const MidiEventsParameters& parameters, int line);

} // namespace qiro::screens
