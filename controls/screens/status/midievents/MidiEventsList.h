#pragma once

// The MIDI events list's parameter table and what each of its twenty lines shows, without any
// drawing. Pure.

#include "qiro/ValueCell.h"
#include "qiro/drawing/Box.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qiro::screens {

// Every parameter of the list; vectors hold one entry per line. The comment is the id.
struct MidiEventsParameters {
    std::vector<std::wstring> descriptions;     // 1: generic events
    std::vector<std::wstring> kinds;            // 2
    std::vector<int> firstNumbers;              // 3
    std::vector<int> secondNumbers;             // 4
    std::vector<int> lamps;                     // 5: non-zero lit
    int highlighted = 0;                        // 6: -1 none
    std::vector<std::wstring> cueDescriptions;  // 7: cue, time-code and MMC events
    std::vector<double> cueNumbers;             // 8
    std::vector<int> hours;                     // 9
    std::vector<int> minutes;                   // 10
    std::vector<int> seconds;                   // 11
    std::vector<int> frames;                    // 12
    std::vector<std::wstring> sysExTexts;       // 13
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
