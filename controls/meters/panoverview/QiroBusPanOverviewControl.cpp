/*
 * Paints the bus pan overview from the values SetPanOverviewParameter stored in `parameters`, into
 * an off-screen memory DC. The constructor fetches its image lists, colours and font once and
 * prepares the isolation frame. Paint checks the size, fills the frame from its two frame states,
 * draws the outline, black inside and the optional highlight and border bars, then one row of
 * images: the stereo mode and position when a mode is set, then phase, insert and delay, each
 * picked by its isolated and lit flags. The icon, aggregated from the seven icon states, is drawn
 * last, on top.
 */
#include "QiroBusPanOverviewControl.h"

#include "qiro/Gdi.h"
#include "qiro/ImageListDrawing.h"
#include "qiro/MemoryDC.h"
#include "qiro/meters/BusStates.h"
#include "qiro/meters/FieldFrame.h"
#include "qiro/meters/FieldSize.h"

#include <vector>

using namespace qiro::meters;
using namespace qiro::meters::panoverview;

QiroBusPanOverviewControl::QiroBusPanOverviewControl(qiro::ResourceLibrary* resources)
    : TableBase(resources),
      position(library->GetImageList(L"PAN Small")),
      positionGrey(library->GetImageList(L"PAN Small Grey")),
      positionIsolation(library->GetImageList(L"PAN Small Isolation")),
      lr(library->GetImageList(L"PAN LR")),
      centreOut(library->GetImageList(L"PAN C OUT")),
      lcr(library->GetImageList(L"PAN LCR")),
      insert(library->GetImageList(L"PAN INS")),
      fx(library->GetImageList(L"PAN FX")),
      dynamicEq(library->GetImageList(L"PAN DEQ")),
      panLabel(library->GetImageList(L"PAN PAN")),
      balanceLabel(library->GetImageList(L"PAN BAL")),
      phase(library->GetImageList(L"PAN PHASE")),
      delay(library->GetImageList(L"PAN DLY")),
      labelIsolation(library->GetImageList(L"PAN BAL ISO")),
      black(library->GetColor(L"Black")),
      indication(library->GetColor(L"PAN Indication")),
      borderActive(library->GetColor(L"Border Active")),
      font(library->GetFont(L"PanControl"))
{
    // The frame is reset, then given the library before any paint uses it.
    isolationFrame.Reset();
    isolationFrame.Init(library);
}

void QiroBusPanOverviewControl::Initialise(int width, int height)
{
    TableBase::Initialise(width, height);
}

bool QiroBusPanOverviewControl::SetParameter(std::int16_t id, const qiro::ValueCell* cell)
{
    return cell != nullptr && SetPanOverviewParameter(parameters, id, *cell);
}

void QiroBusPanOverviewControl::Paint(HDC target, const SIZE& size)
{
    const int w = size.cx;
    const int h = size.cy;
    if (!PaintableSize(w, h)) return;
    MemoryDC dc(target, RECT{0, 0, w, h});
    const PanOverviewParameters& p = parameters;
    // The seven icon states are combined into the one icon index used at the end of Paint.
    const int icon = StateAggregate(std::vector<int>(p.iconStates.begin(), p.iconStates.end()));
    // Both frame states are set before Fill so the fill reflects them.
    isolationFrame.SetState(static_cast<unsigned>(p.frameFirst), static_cast<unsigned>(p.frameSecond));
    isolationFrame.Fill(dc, RECT{0, 0, w, h});
    DrawOutline(dc, RECT{4, 0, w - 4, h});
    FillSolid(dc, RECT{8, 4, w - 8, h - 4}, black);
    if (p.highlighted != 0) DrawHighlightFrame(dc, *this, RECT{5, 1, w - 5, h - 1}, black, indication);
    if (p.borderActive != 0) DrawBorderActiveBars(dc, w, h, borderActive);

    // The font stays selected for the rest of Paint.
    const qiro::SelectionGuard selectFont(dc, font);
    // With no stereo mode nothing of mode or position is drawn and the image row drops 20 pixels:
    // h 60 gives y 45 instead of 25.
    int y = h - 35;
    if (p.stereoMode == -1) {
        y = h - 15;
    } else {
        PaintModeAndPosition(dc, h, y);
    }
    DrawListImage(phase, dc, FourStateIndex(p.phaseIsolated != 0, p.phaseLit != 0), POINT{42, y});
    const InsertChoice choice = ChooseInsert(p);
    // The insert image list follows ChooseInsert's kind; its lit flag comes from the same choice.
    qiro::ImageList* insertList = choice.kind == InsertKind::Plain ? insert
                                  : choice.kind == InsertKind::DynamicEq ? dynamicEq
                                                                         : fx;
    DrawListImage(insertList, dc, FourStateIndex(p.insertIsolated != 0, choice.lit), POINT{54, y});
    DrawListImage(delay, dc, FourStateIndex(p.delayIsolated != 0, p.delayLit), POINT{73, y});

    // The icon is drawn last so it sits over the images.
    isolationFrame.SetIconState(static_cast<unsigned>(icon), static_cast<unsigned>(p.iconSecond));
    isolationFrame.DrawIcon(dc, 8, 0, icon);
}

void QiroBusPanOverviewControl::PaintModeAndPosition(HDC dc, int h, int y)
{
    const PanOverviewParameters& p = parameters;
    // Mode 0 draws LR and C out at x 11 and 30; any other mode draws LCR at x 12; LR and LCR both
    // light from stereoLit.
    if (p.stereoMode == 0) {
        DrawListImage(lr, dc, FourStateIndex(p.lrIsolated != 0, p.stereoLit != 0), POINT{11, y});
        DrawListImage(centreOut, dc, FourStateIndex(p.centreIsolated != 0, p.centreLit != 0), POINT{30, y});
    } else {
        DrawListImage(lcr, dc, FourStateIndex(p.lcrIsolated != 0, p.stereoLit != 0), POINT{12, y});
    }
    // Only the exact text "Pan" shows the pan position; anything else shows the balance.
    const bool pan = p.positionKind == L"Pan";
    const int value = pan ? p.panPosition : p.balancePosition;
    // The position and its label sit at fixed heights from the bottom, whatever y is.
    const POINT positionAt{30, h - 20};
    const POINT labelAt{12, h - 19};
    // Grey positions use label index 1; coloured ones use 0, or the isolation label's 2 for pan
    // and 3 for balance.
    if (p.positionInColour == 0) {
        DrawListImage(positionGrey, dc, value, positionAt);
        DrawListImage(pan ? panLabel : balanceLabel, dc, 1, labelAt);
        return;
    }
    const bool isolated = p.positionIsolated != 0;
    DrawListImage(isolated ? positionIsolation : position, dc, value, positionAt);
    if (isolated) {
        DrawListImage(labelIsolation, dc, pan ? 2 : 3, labelAt);
    } else {
        DrawListImage(pan ? panLabel : balanceLabel, dc, 0, labelAt);
    }
}
