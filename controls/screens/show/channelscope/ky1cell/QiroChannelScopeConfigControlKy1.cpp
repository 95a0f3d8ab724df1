/*
 * Holds the cell's parameters, fills them through SetParameter and paints them into a memory DC.
 * The paint order is ground, lock glyph, the ALL and NONE keys, a black panel, the caption and
 * finally the squares from ScopeSquares.
 */
#include "QiroChannelScopeConfigControlKy1.h"

#include "qiro/MemoryDC.h"
#include "qiro/drawing/CellDrawing.h"

using namespace qiro::channelscope;

QiroChannelScopeConfigControlKy1::QiroChannelScopeConfigControlKy1(qiro::ResourceLibrary* resources)
    : TableBase(resources)
{
}

void QiroChannelScopeConfigControlKy1::Initialise(int width, int height)
{
    TableBase::Initialise(width, height);
}

bool QiroChannelScopeConfigControlKy1::SetParameter(std::int16_t id, const qiro::ValueCell* cell)
{
    // A null cell is refused before it is dereferenced.
    return cell != nullptr && SetScopeCellParameter(parameters, id, *cell);
}

void QiroChannelScopeConfigControlKy1::Paint(HDC target, const SIZE& size)
{
    // One pixel wider than the control, as the other cells.
    const RECT area{0, 0, size.cx + 1, size.cy};
    MemoryDC dc(target, area);
    FillSolid(dc, area, RGB(89, 89, 89));
    // Only locked == 1 asks for the wide glyph; any other value, 2 included, gets the narrow one.
    DrawLockGlyph(dc, area, RGB(200, 200, 200), parameters.locked == 1 ? 1 : 0);
    DrawFunctionKey(dc, RECT{area.left + 100, area.top, area.right + 100, area.bottom}, library, L"ALL", L"GREY",
                    false, true, false);
    DrawFunctionKey(dc, RECT{area.left + 200, area.top, area.right + 200, area.bottom}, library, L"NONE", L"GREY",
                    false, true, false);
    // The black panel shows through the 2 px gaps between squares, which are drawn last so they
    // sit on it.
    FillSolid(dc, RECT{6, 21, 294, 52}, RGB(0, 0, 0));
    qiro::drawing::DrawFieldDescription(dc, library, area, L"CHANNEL SCOPE", L"", L"GREY Indication", 1, false, false,
                                        false);
    for (const ScopeSquare& square : ScopeSquares(parameters)) {
        FillSolid(dc, RECT{square.x, square.y, square.x + kSquareSize, square.y + kSquareSize},
                  RGB(square.colour.red, square.colour.green, square.colour.blue));
    }
}
