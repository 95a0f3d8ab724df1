/*
 * Hands each line's text, unit, rectangle and unit placement to DrawValueWithUnit in list order,
 * so an empty list draws nothing.
 */
#include "ValueLinesPainting.h"

#include "qiro/drawing/CellDrawing.h"
#include "qiro/drawing/GdiText.h"

namespace qiro::cells {

void PaintValueLines(HDC dc, qiro::ResourceLibrary* library, const ValueLines& lines)
{
    for (const ValueLine& line : lines) {
        qiro::drawing::DrawValueWithUnit(dc, library, qiro::drawing::ToRect(line.box), line.text, line.unit, 0,
                                         line.unitAtBottom);
    }
}

} // namespace qiro::cells
