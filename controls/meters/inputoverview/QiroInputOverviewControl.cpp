/*
 * Draws one channel's input status as a cell of images into a MemoryDC covering the whole control
 * on each Paint. The constructor looks up every image list, colour and font by name once.
 * SetParameter only writes the parameters struct, and Paint reads only that struct, so a new value
 * shows at the next paint. Paint works in layers: the isolation frame fill, then the outline and
 * field, the status images, gain, the wireless parts and finally the icon, so later layers cover
 * earlier ones. Pad, phantom power and the filter glyph appear only when wireless is 0.
 */
#include "QiroInputOverviewControl.h"

#include "qiro/Gdi.h"
#include "qiro/ImageListDrawing.h"
#include "qiro/MemoryDC.h"
#include "qiro/meters/BusStates.h"
#include "qiro/meters/FieldFrame.h"
#include "qiro/meters/FieldSize.h"

#include <vector>

using namespace qiro::meters;
using namespace qiro::meters::inputoverview;

QiroInputOverviewControl::QiroInputOverviewControl(qiro::ResourceLibrary* resources)
    : ControlBase(resources),
      gain(library->GetImageList(L"Gain Level Small")),
      gainIsolation(library->GetImageList(L"Gain Level Small Isolation")),
      trimIsolation(library->GetImageList(L"Trim Level Small Isolation")),
      trim(library->GetImageList(L"TrimLevel")),
      gainLabel(library->GetImageList(L"In G")),
      trimLabel(library->GetImageList(L"In T")),
      touchField(library->GetImageList(L"InTouchField")),
      pad(library->GetImageList(L"In Pad")),
      delay(library->GetImageList(L"In Delay")),
      phantom(library->GetImageList(L"In 48V")),
      phase(library->GetImageList(L"In Phase")),
      fx(library->GetImageList(L"In FX")),
      gainGrey(library->GetImageList(L"Gain Level Small Grey")),
      battery(library->GetImageList(L"OKV Battery Level Small")),
      batteryGrey(library->GetImageList(L"OKV Battery Level Small Grey")),
      radio(library->GetImageList(L"In OKV RF")),
      mute(library->GetImageList(L"In OKV Mute")),
      clip(library->GetImageList(L"In OKV Clip")),
      black(library->GetColor(L"Black")),
      grey170(library->GetColor(L"Grey 170")),
      borderActive(library->GetColor(L"Border Active")),
      indication(library->GetColor(L"INP Indication")),
      isolation(library->GetColor(L"Isolation")),
      oscillator(library->GetColor(L"OSC Bright")),
      font(library->GetFont(L"InputControl"))
{
    isolationFrame.Reset();
    isolationFrame.Init(library);
}

void QiroInputOverviewControl::Initialise(int width, int height) { ControlBase::Initialise(width, height, L"Black"); }

bool QiroInputOverviewControl::SetParameter(std::int16_t id, const qiro::ValueCell* cell)
{
    // A null cell is rejected and leaves the parameters untouched; otherwise the table setter
    // decides whether the id and value kind are accepted.
    return cell != nullptr && SetInputOverviewParameter(parameters, id, *cell);
}

void QiroInputOverviewControl::Paint(HDC target, const SIZE& size)
{
    const int w = size.cx;
    const int h = size.cy;
    if (!PaintableSize(w, h)) return;
    MemoryDC dc(target, RECT{0, 0, w, h});
    const InputOverviewParameters& p = parameters;
    // The frame's state is set before Fill so the fill reflects the current frameFirst and
    // frameSecond.
    isolationFrame.SetState(static_cast<unsigned>(p.frameFirst), static_cast<unsigned>(p.frameSecond));
    isolationFrame.Fill(dc, RECT{0, 0, w, h});
    PaintFrame(dc, w, h, p.oscillatorOn != 0 ? oscillator : black);

    const qiro::SelectionGuard selectFont(dc, font);
    // Only wireless 0 counts as wired. Wireless 2 hides pad, phantom power and the filter but
    // draws no wireless parts, because PaintWireless needs exactly 1.
    const bool wired = p.wireless == 0;
    if (p.padShown == 1 && wired) {
        // FourStateIndex gives on and plain 0, off and plain 1, on and isolated 2, off and
        // isolated 3. Only a state of exactly 1 is on, while any non-zero padIsolated isolates.
        DrawListImage(pad, dc, FourStateIndex(p.padIsolated != 0, p.pad == 1), POINT{50, 11});
    }
    if (p.phantomShown == 1 && wired) {
        // Unlike the pad, phantom power is isolated only above zero, so a negative phantomIsolated
        // draws as plain.
        DrawListImage(phantom, dc, FourStateIndex(p.phantomIsolated > 0, p.phantom == 1), POINT{55, 21});
    }
    int fxImage = 0;
    if (FxImage(p, fxImage)) DrawListImage(fx, dc, fxImage, POINT{55, 31});
    // Delay has no shown flag and is drawn on every paint.
    DrawListImage(delay, dc, FourStateIndex(p.delayIsolated != 0, p.delay == 1), POINT{70, 31});
    if (p.filterShown == 1 && wired) PaintFilterGlyph(dc);
    if (p.phaseShown == 1) DrawListImage(phase, dc, FourStateIndex(p.phaseIsolated != 0, p.phase == 1), POINT{75, 21});
    if (p.trimShown == 1) {
        DrawListImage(trimLabel, dc, p.trimIsolated != 0 ? 1 : 0, POINT{21, 9});
        DrawListImage(p.trimIsolated != 0 ? trimIsolation : trim, dc, p.trim, POINT{21, 16});
    }
    PaintGain(dc);
    if (p.touchFieldShown == 1) DrawListImage(touchField, dc, TouchFieldImage(p), POINT{35, 24});
    if (p.wireless == 1) PaintWireless(dc);

    // The four icon states fold into one value, which both sets the frame's icon state and is the
    // state DrawIcon draws at (8, 3).
    const int icon = StateAggregate(std::vector<int>(p.iconStates.begin(), p.iconStates.end()));
    isolationFrame.SetIconState(static_cast<unsigned>(icon), static_cast<unsigned>(p.iconSecond));
    isolationFrame.DrawIcon(dc, 8, 3, icon);
}

void QiroInputOverviewControl::PaintFrame(HDC dc, int w, int h, COLORREF field)
{
    DrawOutline(dc, RECT{4, 0, w - 4, h});
    FillSolid(dc, RECT{8, 8, w - 8, h - 4}, field);
    if (parameters.highlighted != 0) DrawHighlightFrame(dc, *this, RECT{5, 5, w - 5, h - 1}, field, indication);
    if (parameters.borderActive != 0) {
        // The 5-px top strip and the side bars come last, over outline and field; for 100 x 46
        // they cover 100*5 + 2*5*41 = 910 pixels.
        FillSolid(dc, RECT{0, 0, w, 5}, borderActive);
        DrawBorderActiveBars(dc, w, h, borderActive);
    }
}

void QiroInputOverviewControl::PaintFilterGlyph(HDC dc)
{
    const RECT box{70, 11, 87, 18};
    const bool isolated = parameters.filterIsolated != 0;
    COLORREF penColour = 0;
    // Only a filter of exactly 1 is on; on fills the box in colour and strokes in black, off fills
    // black and strokes in colour.
    if (parameters.filter == 1) {
        FillSolid(dc, box, isolated ? isolation : indication);
        penColour = black;
    } else {
        FillSolid(dc, box, black);
        penColour = isolated ? isolation : grey170;
    }
    // The pen exists only for the two strokes: a short rise from (72, 16) to (75, 13), then a
    // level line along y = 13.
    const qiro::Pen pen = qiro::MakeSolidPen(penColour);
    const qiro::SelectionGuard selectPen(dc, pen.get());
    MoveToEx(dc, 72, 16, nullptr);
    LineTo(dc, 75, 13);
    LineTo(dc, 84, 13);
}

void QiroInputOverviewControl::PaintGain(HDC dc)
{
    GainChoice choice{};
    // When ChooseGain finds no gain, neither the label nor the level is drawn.
    if (!ChooseGain(parameters, choice)) return;
    const bool isolated = parameters.gainIsolated != 0;
    DrawListImage(gainLabel, dc, isolated ? 1 : 0, POINT{10, 9});
    // Isolation outranks grey: an isolated gain uses the isolation list whatever choice.grey says.
    qiro::ImageList* list = isolated ? gainIsolation : (choice.grey ? gainGrey : gain);
    DrawListImage(list, dc, choice.image, POINT{10, 16});
}

void QiroInputOverviewControl::PaintWireless(HDC dc)
{
    const InputOverviewParameters& p = parameters;
    const bool connected = p.wirelessConnected == 1;
    // Disconnected, the radio shows index 0 and the battery the grey list's index 1; mute and clip
    // appear only while connected.
    DrawListImage(radio, dc, connected ? p.radioLevel : 0, POINT{75, 11});
    // A connected microphone still falls back to the grey battery when batteryUnavailable is
    // non-zero.
    if (connected && p.batteryUnavailable == 0) {
        DrawListImage(battery, dc, p.battery, POINT{56, 16});
    } else {
        DrawListImage(batteryGrey, dc, 1, POINT{56, 16});
    }
    if (connected && p.muteLit == 1) DrawListImage(mute, dc, 0, POINT{32, 11});
    if (connected && p.clipLit == 1) DrawListImage(clip, dc, 0, POINT{67, 11});
}
