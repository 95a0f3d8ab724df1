/*
 * Draws the MIDI events list control. Values given to SetParameter go into the pure parameter
 * struct. Paint fills the area outside the panel, draws a raised grey panel and a sunken black
 * list, then lays out each of the twenty lines with LayOutMidiEventLine and hands the result to
 * PaintLine. PaintLine draws each line's columns and its lamp. A font handle is carried from line
 * to line so that a font is selected only when it changes.
 */
#include "QiroMIDIEventsListControl.h"

#include "qiro/MemoryDC.h"
#include "qiro/drawing/GdiText.h"

using namespace qiro::screens;
using qiro::drawing::Box;
using qiro::drawing::DrawTextInBox;
using qiro::drawing::SelectLibraryFont;
using qiro::drawing::ToRect;

namespace {

// This fills the whole target first, so any part of the target beyond the 275 by 300 panel keeps
// this colour.
constexpr COLORREF kOutside = RGB(0x14, 0xC8, 0x14);
constexpr RECT kPanel{0, 0, 275, 300};
constexpr RECT kList{5, 25, 270, 295};
constexpr COLORREF kHighlight = RGB(255, 255, 0);
constexpr COLORREF kLampLit = RGB(0, 255, 0);
constexpr COLORREF kLampOff = RGB(0x46, 0x46, 0x46);
constexpr UINT kLeft = DT_LEFT | DT_SINGLELINE;

} // namespace

QiroMIDIEventsListControl::QiroMIDIEventsListControl(qiro::ResourceLibrary* resources) : TableBase(resources) {}

void QiroMIDIEventsListControl::Initialise(int width, int height)
{
    TableBase::Initialise(width, height);
}

bool QiroMIDIEventsListControl::SetParameter(std::int16_t id, const qiro::ValueCell* cell)
{
    // A null cell is refused and the parameters are left as they were. Otherwise
    // SetMidiEventsParameter refuses unknown ids and cells of the wrong kind.
    return cell != nullptr && SetMidiEventsParameter(parameters, id, *cell);
}

void QiroMIDIEventsListControl::Paint(HDC target, const SIZE& size)
{
    // Drawing goes through a memory device context the size of the target, covering all of it.
    MemoryDC dc(target, RECT{0, 0, size.cx, size.cy});
    SetTextColor(dc, library->GetColor(L"White"));
    FillSolid(dc, RECT{0, 0, size.cx, size.cy}, kOutside);
    FillSolid(dc, kPanel, library->GetColor(L"Grey 90"));
    DrawBevel(dc, kPanel, false);
    FillSolid(dc, kList, RGB(0, 0, 0));
    DrawBevel(dc, kList, true);
    // Text is drawn transparently, so no box is painted behind it over the black list or the
    // highlight.
    SetBkMode(dc, TRANSPARENT);
    // Starting from null makes the first line always select its font.
    HFONT selected = nullptr;
    for (int i = 0; i < kMidiEventLines; ++i) PaintLine(dc, LayOutMidiEventLine(parameters, i), selected);
}

void QiroMIDIEventsListControl::PaintLine(HDC dc, const MidiEventLine& line, HFONT& selected)
{
    // The highlighted line is drawn in yellow with the big font; all other lines use the library's
    // White and the normal font.
    SetTextColor(dc, line.highlighted ? kHighlight : library->GetColor(L"White"));
    // Lines of the same font share one selection.
    const HFONT font = library->GetFont(line.highlighted ? L"MIDI EventsList big" : L"MIDI EventsList");
    if (font != selected) {
        SelectLibraryFont(dc, font);
        selected = font;
    }
    const int bottom = line.top + 12;
    DrawTextInBox(dc, line.number, Box{7, line.top, 20, bottom}, DT_RIGHT | DT_SINGLELINE);
    DrawTextInBox(dc, line.kind, Box{27, line.top, 94, bottom}, kLeft);
    DrawTextInBox(dc, line.description, Box{96, line.top, 181, bottom}, kLeft);
    // Empty values are not drawn. The first value's box is taken from the layout because it widens
    // to x 251 for time texts.
    if (!line.firstValue.empty()) DrawTextInBox(dc, line.firstValue, line.firstValueBox, kLeft);
    if (!line.secondValue.empty()) DrawTextInBox(dc, line.secondValue, Box{215, line.top, 245, bottom}, kLeft);
    const RECT lamp = ToRect(line.lamp);
    // A lit lamp is green and sunken; an unlit lamp is grey and raised.
    FillSolid(dc, lamp, line.lit ? kLampLit : kLampOff);
    DrawBevel(dc, lamp, line.lit);
}
