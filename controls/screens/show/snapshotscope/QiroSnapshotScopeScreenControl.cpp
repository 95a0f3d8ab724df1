/*
 * Draws the snapshot scope screen from a ScopeParameters value that SetParameter fills and Paint
 * reads. The constructor fetches every colour, font and image list once. Paint draws the
 * background, the title and the SHOW/HIDE button, then, only when the scope is shown, the ALL/NONE
 * buttons, the blocks through PaintBlock and the isolation-copy markers. Block geometry, highlight
 * rules and icon choice all come from the pure functions in the snapshotscope namespace, so this
 * class only turns their boxes and icons into GDI calls.
 */
#include "QiroSnapshotScopeScreenControl.h"

#include "qiro/ImageListDrawing.h"
#include "qiro/MemoryDC.h"
#include "qiro/drawing/CellDrawing.h"
#include "qiro/drawing/GdiText.h"
#include "qiro/drawing/ScreenDrawing.h"

using namespace qiro::snapshotscope;
using qiro::drawing::ToRect;

namespace {

constexpr const wchar_t* kButtonFont = L"Screen Button Label";

} // namespace

QiroSnapshotScopeScreenControl::QiroSnapshotScopeScreenControl(qiro::ResourceLibrary* resources)
    : TableBase(resources),
      black(library->GetColor(L"Black")),
      white(library->GetColor(L"White")),
      background(library->GetImageList(L"Screen Textured Background 800_300")),
      smallBlackButton(library->GetImageList(L"SCREEN CUE LIST Function Small Black Button Deselect")),
      hideButton(library->GetImageList(L"SCREEN CUE LIST Hide Button Deselect")),
      hideButtonSelected(library->GetImageList(L"SCREEN CUE LIST Hide Button Select")),
      titleFont(library->GetFont(L"System Desk Bay Text Bold")),
      isolationCopyIcons(library->GetImageList(L"Iso Trim Copy"))
{
    // The names come from BlockIconListNames, which walks every block for both console sizes. So
    // each list BlockIcons can name is fetched here, and PaintBlock can look it up by name on each
    // paint.
    for (const wchar_t* name : BlockIconListNames()) iconLists[name] = library->GetImageList(name);
}

void QiroSnapshotScopeScreenControl::Initialise(int width, int height)
{
    TableBase::Initialise(width, height);
}

bool QiroSnapshotScopeScreenControl::SetParameter(std::int16_t id, const qiro::ValueCell* cell)
{
    // A null cell is refused before any field changes; otherwise SetScopeParameter decides whether
    // the id and the cell's kind are accepted.
    return cell != nullptr && SetScopeParameter(parameters, id, *cell);
}

void QiroSnapshotScopeScreenControl::Paint(HDC target, const SIZE& size)
{
    using qiro::drawing::DrawImageButtonEx;
    MemoryDC dc(target, RECT{0, 0, size.cx, size.cy});
    DrawListImageAlpha(background, dc, 0, POINT{0, 0});
    SetBkMode(dc, TRANSPARENT);
    qiro::drawing::SelectLibraryFont(dc, titleFont);
    SetTextColor(dc, white);
    qiro::drawing::DrawTextInBox(dc, L"Snapshot\nScope", qiro::drawing::Box{207, 1, 268, 37}, DT_CENTER | DT_VCENTER);
    const RECT showHide{201, 50, 272, 98};
    // With the scope hidden, the button offers SHOW and the function returns here. The ALL/NONE
    // buttons, blocks and isolation-copy markers are then not drawn, even for non-zero marker
    // values.
    if (parameters.shown == 0) {
        DrawImageButtonEx(dc, library, showHide, L"SHOW\nSCOPE", kButtonFont, 0, 8, hideButtonSelected, hideButton,
                          false, 0, 1);
        return;
    }
    DrawImageButtonEx(dc, library, showHide, L"HIDE\nSCOPE", kButtonFont, 0, 10, hideButtonSelected, hideButton,
                      true, 0, 1);
    DrawImageButtonEx(dc, library, RECT{224, 195, 268, 243}, L"ALL", kButtonFont, 11, 0, smallBlackButton,
                      smallBlackButton, false, 1, 1);
    DrawImageButtonEx(dc, library, RECT{224, 245, 268, 293}, L"NONE", kButtonFont, 6, 0, smallBlackButton,
                      smallBlackButton, false, 1, 1);

    // Each column is filled black before its blocks, so the 3-px white highlight, which reaches
    // past a block's box, is drawn over a dark ground; the fills for the block 10 and block 11
    // areas follow the same pattern.
    FillSolid(dc, RECT{0, 1, 100, 300}, black);
    for (int block = 1; block <= 6; ++block) PaintBlock(dc, block);
    FillSolid(dc, RECT{100, 1, 200, 154}, black);
    for (int block = 7; block <= 9; ++block) PaintBlock(dc, block);
    FillSolid(dc, RECT{100, 147, 200, 200}, black);
    PaintBlock(dc, 10);
    // On models without dynamic EQ, block 11's area is neither cleared nor drawn.
    if (HasDynamicEqBlock(parameters.model)) {
        FillSolid(dc, RECT{100, 200, 200, 250}, black);
        PaintBlock(dc, 11);
    }
    // Block 11's marker is drawn whatever the model.
    for (int block = 1; block <= kBlocks; ++block) {
        // isolationCopy is indexed 0..10 for blocks 1..11; a value of 0 gives no image and the
        // block is skipped.
        const std::optional<int> image = IsolationCopyImage(parameters.isolationCopy[static_cast<std::size_t>(block - 1)]);
        if (!image) continue;
        const Point at = IsolationCopyMarkerAt(block);
        DrawListImage(isolationCopyIcons, dc, *image, POINT{at.x, at.y}, 0);
    }
}

void QiroSnapshotScopeScreenControl::PaintBlock(HDC dc, int block)
{
    const BlockFrame frame = LayOutBlock(block, parameters.blockStates[static_cast<std::size_t>(block - 1)]);
    // The white highlight goes first and the block's black box over it, so only a 3-px white rim
    // stays visible around the box, whose bottom LayOutBlock has already raised.
    if (frame.highlight) FillSolid(dc, ToRect(*frame.highlight), white);
    FillSolid(dc, ToRect(frame.box), black);
    qiro::drawing::DrawBorder(dc, ToRect(frame.box), RGB(frame.outline.red, frame.outline.green, frame.outline.blue));
    for (const ScopeIcon& icon : BlockIcons(parameters, block)) {
        const auto list = iconLists.find(icon.list);
        // A list name missing from iconLists is skipped rather than drawn.
        if (list == iconLists.end()) continue;
        DrawListImage(list->second, dc, icon.index, POINT{icon.x, icon.y}, 0);
    }
}
