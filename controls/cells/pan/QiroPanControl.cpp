#include "QiroPanControl.h"

#include "qiro/MemoryDC.h"
#include "qiro/cells/KnobCell.h"
#include "qiro/cells/KnobCellPainting.h"
#include "qiro/drawing/CellDrawing.h"
#include "qiro/drawing/GdiText.h"

using namespace qiro::cells;
using qiro::drawing::ToRect;

QiroPanControl::QiroPanControl(qiro::ResourceLibrary* library) : ControlBase(library) {}

void QiroPanControl::Initialise(int width, int height)
{
    const PanCellParameters& p = parameters;
    // No suffix parameter: "Bright" unless the strip's parity decides.
    InitialiseCell(*this, width, height, BackgroundColourName(p.baseColour, p.useStripParity, p.stripIndex, L"Bright"),
                   p.backgroundImages, p.backgroundListActive, p.backgroundListInactive);
}

bool QiroPanControl::SetParameter(std::int16_t id, const qiro::ValueCell* cell)
{
    return cell != nullptr && SetPanParameter(parameters, id, *cell);
}

void QiroPanControl::Paint(HDC target, const SIZE& size)
{
    const PanCellParameters& p = parameters;
    const RECT rect = ToRect(CellPaintBox(size.cx, size.cy));
    MemoryDC dc(target, rect);
    PaintCellBackground(*this, dc, rect, p.backgroundImages, PaintActive(p.enabled, 0));
    qiro::drawing::DrawHostTextValue(dc, library, rect,
                                     {p.description, p.subDescription, p.baseColour, p.enabled, p.descriptionCopyMark,
                                      p.descriptionIsolationMark, p.valueText});
    PaintStatusImage(dc, library, *this,
                     {.index = p.statusImage,
                      .activeList = p.statusListActive,
                      .inactiveList = p.statusListInactive,
                      .active = LabelActive(p.enabled, 0),
                      .blackArea = true,
                      .at = kKnobStatusImageAt});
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
