#include "QiroLevelControl.h"

#include "qiro/ColourMath.h"
#include "qiro/MemoryDC.h"
#include "qiro/cells/KnobCell.h"
#include "qiro/cells/KnobCellPainting.h"
#include "qiro/drawing/CellDrawing.h"
#include "qiro/drawing/GdiText.h"

using namespace qiro::cells;
using qiro::drawing::ToRect;

QiroLevelControl::QiroLevelControl(qiro::ResourceLibrary* library) : ControlBase(library) {}

void QiroLevelControl::Initialise(int width, int height)
{
    const LevelCellParameters& p = parameters;
    ControlBase::Initialise(width, height,
                            BackgroundColourName(p.baseColour, p.useStripParity, p.stripIndex, p.backgroundSuffix));
    if (p.backgroundImages != 0) SetBackgroundImages(p.backgroundListActive, p.backgroundListInactive, width, height);
}

bool QiroLevelControl::SetParameter(std::int16_t id, const qiro::ValueCell* cell)
{
    return cell != nullptr && SetLevelParameter(parameters, id, *cell);
}

void QiroLevelControl::Paint(HDC target, const SIZE& size)
{
    const RECT rect = ToRect(CellPaintBox(size.cx, size.cy));
    MemoryDC dc(target, rect);
    PaintBackground(dc, rect, PaintActive(parameters.enabled, parameters.forcedInactive));
    DrawValueText(dc, rect);
    PaintStatusImage(dc, LabelActive(parameters.enabled, parameters.forcedInactive));
    PaintSwitch(dc, rect);
    PaintBandMarker(dc);
    PaintOverlay(dc);
}

void QiroLevelControl::PaintBackground(HDC dc, const RECT& rect, bool paintActive)
{
    if (parameters.backgroundImages != 0) {
        DrawBackgroundImage(paintActive ? 1 : 0, dc, 0, POINT{0, 0}, 0);
    } else {
        FillBackground(dc, rect, paintActive ? 1 : 0);
    }
}

void QiroLevelControl::DrawValueText(HDC dc, const RECT& rect)
{
    const LevelCellParameters& p = parameters;
    const bool labelActive = LabelActive(p.enabled, p.forcedInactive);
    const std::wstring indication = p.baseColour + L" Indication";
    qiro::drawing::DrawFieldDescription(dc, library, rect, p.description, p.subDescription, indication,
                                        L"Field Description", labelActive ? 1 : 0, p.descriptionCopyMark > 0, false,
                                        p.descriptionIsolationMark > 0);
    if (const auto value = LevelValueText(p)) {
        qiro::drawing::DrawValueWithUnit(dc, library, ToRect(kValueBox), value->text, value->unit, value->layout,
                                         false);
    }
    if (!p.functionGroup.empty()) {
        const COLORREF colour = library->GetColor(indication);
        PaintFunctionGroup(dc, kFunctionGroupBox, p.functionGroup, library->GetFont(L"Function Group"),
                           labelActive ? colour : GreyOf(colour));
    }
}

void QiroLevelControl::PaintStatusImage(HDC dc, bool labelActive)
{
    if (parameters.statusImage == -1) return;
    if (parameters.blackArea == 1) FillBlackArea(dc, library);
    qiro::ImageList* list =
        library->GetImageList(labelActive ? parameters.statusListActive : parameters.statusListInactive);
    PaintImage(dc, list, parameters.statusImage, kStatusImageAt);
}

void QiroLevelControl::PaintSwitch(HDC dc, const RECT& rect)
{
    const LevelCellParameters& p = parameters;
    if (!ShowsSwitch(p.switchShown, p.switchState)) return;
    const bool on = SwitchOn(p.switchState);
    const std::wstring& label = on ? p.switchOnLabel : p.switchOffLabel;
    if (p.switchAsImage != 0) {
        PaintImage(dc, library->GetImageList(label), 0, kSwitchImageAt);
    } else {
        DrawFunctionKey(dc, rect, library, label, p.baseColour, on, p.keyActive == 1, p.keyCopyMark > 0);
    }
}

void QiroLevelControl::PaintBandMarker(HDC dc)
{
    if (!ShowsBandMarker(parameters.selectedBand, parameters.ownBand)) return;
    PaintImage(dc, library->GetImageList(L"EQ EYE"), 0, kBandMarkerAt);
}

void QiroLevelControl::PaintOverlay(HDC dc)
{
    if (parameters.overlayList.empty()) return;
    PaintImage(dc, library->GetImageList(parameters.overlayList), 0, Point{parameters.overlayX, parameters.overlayY});
}
