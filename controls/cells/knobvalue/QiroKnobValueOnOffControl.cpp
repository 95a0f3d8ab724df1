/*
 * Draws the knob value cell from one parameter struct. SetParameter fills that struct, and
 * Initialise and Paint only read it. Paint builds the picture in a memory DC in a fixed order:
 * background, description, value box, then switch. Each later layer draws over the earlier ones.
 * The cell passes 0 where the level cell passes its forced-inactive flag, so only enabled decides
 * whether the background, description and box are greyed. The switch key is greyed separately, by
 * keyActive.
 */
#include "QiroKnobValueOnOffControl.h"

#include "qiro/MemoryDC.h"
#include "qiro/cells/KnobCell.h"
#include "qiro/cells/KnobCellPainting.h"
#include "qiro/drawing/GdiText.h"

using namespace qiro::cells;
using qiro::drawing::ToRect;

QiroKnobValueOnOffControl::QiroKnobValueOnOffControl(qiro::ResourceLibrary* resources) : ControlBase(resources) {}

void QiroKnobValueOnOffControl::Initialise(int width, int height)
{
    const KnobValueCellParameters& p = parameters;
    InitialiseCellFrom(*this, width, height, p, p.backgroundSuffix);
}

bool QiroKnobValueOnOffControl::SetParameter(std::int16_t id, const qiro::ValueCell* cell)
{
    // A null cell is refused before it is dereferenced. An id or value kind that
    // SetKnobValueParameter does not take also gives false, and nothing is stored.
    return cell != nullptr && SetKnobValueParameter(parameters, id, *cell);
}

void QiroKnobValueOnOffControl::Paint(HDC target, const SIZE& size)
{
    const KnobValueCellParameters& p = parameters;
    const RECT rect = ToRect(CellPaintBox(size.cx, size.cy));
    MemoryDC dc(target, rect);
    // This cell greys everything, the description included, unless enabled is exactly 1.
    const bool active = PaintActive(p.enabled, 0);
    PaintCellBackground(*this, dc, rect, p.backgroundImages, active);
    PaintCellDescription(dc, library, rect, p.description, p.subDescription, IndicationColourName(p.baseColour),
                         active, false, false);
    // Value type -1, the default, draws no box at all, not even an empty one. Every other type
    // draws the black box, unknown types included. KnobValueBoxText picks the text, which can be
    // empty, for example a double still at infinity.
    if (p.valueType != -1) {
        const std::wstring text = KnobValueBoxText(p.valueType, p.integerValue, p.doubleValue, p.valueText);
        PaintValueBox(dc, library, *this,
                      ValueBoxStep{.boxImages = p.images,
                                   .activeList = p.boxListActive,
                                   .inactiveList = p.boxListInactive,
                                   .active = active,
                                   .boxFill = RGB(0, 0, 0),
                                   .fontName = p.fontName,
                                   .textColour = library->GetColor(p.greyValueText != 0 ? L"GREY Dark" : L"White"),
                                   .text = text,
                                   .ellipsis = false});
    }
    // The switch shows whenever HasSwitchState accepts the state, whatever enabled is. The one
    // images flag also turns the value box into images. The key is never marked here, and it is
    // lit only when keyActive is exactly 1.
    PaintSwitch(dc, rect, library, *this,
                SwitchStep{.shown = HasSwitchState(p.switchState),
                           .state = p.switchState,
                           .asImage = p.images,
                           .onLabel = p.switchOnLabel,
                           .offLabel = p.switchOffLabel,
                           .baseColour = p.baseColour,
                           .keyActive = p.keyActive == 1,
                           .keyMarked = false});
}
