/*
 * Stores the MIDI events list's parameters by id and lays out one event line from them: its
 * position, number, kind, lamp, and the description and values its kind calls for.
 * ClassifyMidiEvent maps the kind text to a layout case. LayOutMidiEventLine then reads, by line
 * index, from the parallel lists that case uses. Value texts built through EntryText or LineTime
 * are empty when a list is too short for the index.
 */
#include "MidiEventsList.h"

#include "qiro/drawing/ListRead.h"

#include <iomanip>
#include <locale>
#include <optional>
#include <sstream>

namespace qiro::screens {

using qiro::drawing::Box;

namespace {

// A list entry as text, or nothing when the list has no entry there.
template <class List, class Format>
std::wstring EntryText(const List& list, int index, Format format)
{
    // A negative or too large index gives empty text without calling format.
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return {};
    return format(list[static_cast<std::size_t>(index)]);
}

std::wstring Decimal(int value) { return std::to_wstring(value); }

std::wstring Entry(const std::vector<std::wstring>& list, int index) { return qiro::drawing::ItemOrDefault(list, index); }

// The time of a line, only when all four of its parts are there.
std::wstring LineTime(const MidiEventsParameters& p, int i)
{
    const auto part = [i](const std::vector<int>& list) -> std::optional<int> {
        if (i < 0 || static_cast<std::size_t>(i) >= list.size()) return std::nullopt;
        return list[static_cast<std::size_t>(i)];
    };
    const auto h = part(p.hours), m = part(p.minutes), s = part(p.seconds), f = part(p.frames);
    // If any of the four lists is short at i, there is no time at all rather than a partial one.
    if (!h || !m || !s || !f) return {};
    return TimeText(*h, *m, *s, *f);
}

} // namespace

bool SetMidiEventsParameter(MidiEventsParameters& p, std::int16_t id, const qiro::ValueCell& cell)
{
    // Each known id reads into its own member and returns what cell.read returns. Unknown ids
    // return false and touch nothing.
    switch (id) {
    case MidiEventsId::DescriptionTexts: return cell.read(p.descriptions);
    case MidiEventsId::EventKindTexts: return cell.read(p.kinds);
    case MidiEventsId::FirstNumbers: return cell.read(p.firstNumbers);
    case MidiEventsId::SecondNumbers: return cell.read(p.secondNumbers);
    case MidiEventsId::Lamps: return cell.read(p.lamps);
    case MidiEventsId::HighlightedLine: return cell.read(p.highlighted);
    case MidiEventsId::CueDescriptionTexts: return cell.read(p.cueDescriptions);
    case MidiEventsId::CueNumbers: return cell.read(p.cueNumbers);
    case MidiEventsId::Hours: return cell.read(p.hours);
    case MidiEventsId::Minutes: return cell.read(p.minutes);
    case MidiEventsId::Seconds: return cell.read(p.seconds);
    case MidiEventsId::Frames: return cell.read(p.frames);
    case MidiEventsId::SysExTexts: return cell.read(p.sysExTexts);
    default: return false;
    }
}

MidiEventKind ClassifyMidiEvent(const std::wstring& kind)
{
    // The MMC test runs first. Exactly MMC Loc is a locate, and any other kind text containing MMC
    // is a plain MMC event.
    if (kind.find(L"MMC") != std::wstring::npos) return kind == L"MMC Loc" ? MidiEventKind::MmcLocate : MidiEventKind::Mmc;
    if (kind == L"SysEx") return MidiEventKind::SysEx;
    if (kind == L"Go To Cue") return MidiEventKind::GoToCue;
    if (kind == L"Timecode") return MidiEventKind::Timecode;
    if (kind == L"Prog Chng" || kind == L"Note Off") return MidiEventKind::OneNumber;
    // Any unrecognised kind, the empty text included, is laid out with two numbers.
    return MidiEventKind::TwoNumbers;
}

std::wstring CueNumberText(double cue)
{
    std::wostringstream text;
    // The classic locale keeps the decimal point as a dot. Default stream formatting prints 12.5
    // as 12.5 and 3.0 as 3.
    text.imbue(std::locale::classic());
    text << cue;
    return text.str();
}

std::wstring TimeText(int hours, int minutes, int seconds, int frames)
{
    std::wostringstream text;
    text.imbue(std::locale::classic());
    // setw applies only to the next output, so it is set again before each part: 1, 2, 3, 4 gives
    // 01:02:03:04.
    text << std::setfill(L'0') << std::setw(2) << hours << L':' << std::setw(2) << minutes << L':' << std::setw(2)
         << seconds << L':' << std::setw(2) << frames;
    return text.str();
}

MidiEventLine LayOutMidiEventLine(const MidiEventsParameters& p, int i)
{
    MidiEventLine line;
    line.top = 29 + 13 * i;
    const int bottom = line.top + 12;
    line.highlighted = i == p.highlighted;
    // The shown number counts from 1.
    line.number = std::to_wstring(i + 1);
    line.kind = Entry(p.kinds, i);
    line.firstValueBox = Box{183, line.top, 213, bottom};
    line.lamp = Box{256, line.top + 2, 264, line.top + 10};
    // Any non-zero lamp value lights the lamp.
    line.lit = qiro::drawing::ItemOrDefault(p.lamps, i) != 0;
    // The time takes the first value area widened by 38 px to the right.
    const Box timeBox{183, line.top, 213 + 38, bottom};
    switch (ClassifyMidiEvent(line.kind)) {
    // Locate and timecode lines show their time in the widened box, and nothing when any time part
    // is missing.
    case MidiEventKind::MmcLocate:
    case MidiEventKind::Timecode:
        line.description = Entry(p.cueDescriptions, i);
        line.firstValue = LineTime(p, i);
        line.firstValueBox = timeBox;
        break;
    // MMC and SysEx lines show only a description and no values.
    case MidiEventKind::Mmc: line.description = Entry(p.cueDescriptions, i); break;
    case MidiEventKind::SysEx: line.description = Entry(p.sysExTexts, i); break;
    case MidiEventKind::GoToCue:
        line.description = Entry(p.cueDescriptions, i);
        line.firstValue = EntryText(p.cueNumbers, i, CueNumberText);
        break;
    case MidiEventKind::OneNumber:
        line.description = Entry(p.descriptions, i);
        line.firstValue = EntryText(p.firstNumbers, i, Decimal);
        break;
    case MidiEventKind::TwoNumbers:
        line.description = Entry(p.descriptions, i);
        line.firstValue = EntryText(p.firstNumbers, i, Decimal);
        line.secondValue = EntryText(p.secondNumbers, i, Decimal);
        break;
    }
    return line;
}

} // namespace qiro::screens
