#include "QiroQuellCompExpControl.h"

#include "qiro/ImageListDrawing.h"
#include "qiro/MemoryDC.h"
#include "qiro/cells/KnobCell.h"
#include "qiro/cells/KnobCellPainting.h"
#include "qiro/drawing/CellDrawing.h"
#include "qiro/drawing/GdiText.h"

using namespace qiro::cells;
using qiro::drawing::ToRect;

QiroQuellCompExpControl::QiroQuellCompExpControl(qiro::ResourceLibrary* library)
    : ControlBase(library), meterList(this->library->GetImageList(L"Quell CompExp Meter"))
{
}

void QiroQuellCompExpControl::Initialise(int width, int height)
{
    const QuellCompExpCellParameters& p = parameters;
    // No suffix parameter: "Bright" unless the strip's parity decides.
    InitialiseCell(*this, width, height, BackgroundColourName(p.baseColour, p.useStripParity, p.stripIndex, L"Bright"),
                   p.backgroundImages, p.backgroundListActive, p.backgroundListInactive);
}

bool QiroQuellCompExpControl::SetParameter(std::int16_t id, const qiro::ValueCell* cell)
{
    return cell != nullptr && SetQuellCompExpParameter(parameters, id, *cell);
}

void QiroQuellCompExpControl::Paint(HDC target, const SIZE& size)
{
    const QuellCompExpCellParameters& p = parameters;
    const RECT rect = ToRect(CellPaintBox(size.cx, size.cy));
    MemoryDC dc(target, rect);
    PaintCellBackground(*this, dc, rect, p.backgroundImages, PaintActive(p.enabled, 0));
    qiro::drawing::DrawHostTextValue(dc, library, rect,
                                     {p.description, p.subDescription, p.baseColour, p.enabled, p.descriptionCopyMark,
                                      p.descriptionIsolationMark, p.valueText});
    PaintBipolarMeter(dc);
    PaintStatusImage(dc, library, *this,
                     {.index = p.statusImage,
                      .activeList = p.statusListActive,
                      .inactiveList = p.statusListInactive,
                      .active = LabelActive(p.enabled, 0),
                      .blackArea = true,
                      .at = kCompExpStatusImageAt});
    PaintSwitch(dc, rect, library, *this,
                {.shown = HasSwitchState(p.switchState),
                 .state = p.switchState,
                 .asImage = p.switchAsImage,
                 .onLabel = p.switchOnLabel,
                 .offLabel = p.switchOffLabel,
                 .baseColour = p.baseColour,
                 .keyActive = p.keyActive == 1,
                 .keyMarked = p.keyCopyMark > 0});
}

void QiroQuellCompExpControl::PaintBipolarMeter(HDC dc)
{
    const std::optional<int> value = MeterValueOfBand(parameters.meters, parameters.bandText);
    if (!value) return;
    POINT at{kBipolarMeterAt.x, kBipolarMeterAt.y};
    for (const int image : BipolarMeterImages(*value)) {
        DrawListImage(meterList, dc, image, at, 0);
        at.x += kBipolarSegmentStep;
    }
}
