/*
 * Draws the text cell. SetParameter fills a flat parameter block, Initialise picks the background
 * from the base colour and strip index, and Paint layers background, description, value box and
 * switch into a memory DC. The value box appears only when a value type is set. Its text comes
 * from TextCellBoxText, in the library's White on its Black fill or on box images. The switch
 * takes its labels from texts or, in image mode, from image lists.
 */
#include "QiroTextControl.h"

#include "qiro/MemoryDC.h"
#include "qiro/cells/KnobCell.h"
#include "qiro/cells/KnobCellPainting.h"
#include "qiro/drawing/GdiText.h"

using namespace qiro::cells;
using qiro::drawing::ToRect;

QiroTextControl::QiroTextControl(qiro::ResourceLibrary* resources) : ControlBase(resources) {}

void QiroTextControl::Initialise(int width, int height)
{
    const TextCellParameters& p = parameters;
    // This cell always takes the background from the strip's parity.
    InitialiseCell(*this, width, height, BackgroundColourName(p.baseColour, 1, p.stripIndex, L""), p.backgroundImages,
                   p.backgroundListActive, p.backgroundListInactive);
}

bool QiroTextControl::SetParameter(std::int16_t id, const qiro::ValueCell* cell)
{
    return cell != nullptr && SetTextParameter(parameters, id, *cell);
}

void QiroTextControl::Paint(HDC target, const SIZE& size)
{
    const TextCellParameters& p = parameters;
    const RECT rect = ToRect(CellPaintBox(size.cx, size.cy));
    MemoryDC dc(target, rect);
    // Only Enabled decides activity; this cell has no forced-inactive setting.
    const bool active = p.enabled != 0;
    PaintCellBackground(*this, dc, rect, p.backgroundImages, active);
    // The description uses the indication colour of the base colour.
    PaintCellDescription(dc, library, rect, p.description, p.subDescription, IndicationColourName(p.baseColour),
                         active, false, false);
    // Value type -1 leaves the value box out entirely, fill included.
    if (p.valueType != -1) {
        const BoxText value = TextCellBoxText(p);
        PaintValueBox(dc, library, *this,
                      ValueBoxStep{.boxImages = p.boxImages,
                                   .activeList = p.boxListActive,
                                   .inactiveList = p.boxListInactive,
                                   .active = active,
                                   .boxFill = library->GetColor(L"Black"),
                                   .fontName = p.fontName,
                                   .textColour = library->GetColor(L"White"),
                                   .text = value.text,
                                   .ellipsis = value.ellipsis});
    }
    // In image mode the on image stands for every state but 0; the key is on only for 1.
    const bool asImage = p.switchAsImage != 0;
    // Example: state 5 becomes 1 in image mode and stays 5 with labels; -1 stays -1 either way.
    const int state = asImage && p.switchState != -1 ? (p.switchState != 0 ? 1 : 0) : p.switchState;
    // Visibility still goes by the raw SwitchState, and the key is never marked in this cell.
    PaintSwitch(dc, rect, library, *this,
                SwitchStep{.shown = ShowsSwitch(p.switchShown, p.switchState),
                           .state = state,
                           .asImage = p.switchAsImage,
                           .onLabel = asImage ? p.switchOnList : p.switchOnLabel,
                           .offLabel = asImage ? p.switchOffList : p.switchOffLabel,
                           .baseColour = p.baseColour,
                           .keyActive = p.keyActive == 1,
                           .keyMarked = false});
}
