/*
 * Holds the colours, the icon list and the two state numbers of a control's isolation and copy
 * frame. The two setters turn raw state numbers into states through the IsolationCopyState tables.
 * Fill and DrawIcon then read those states each time they paint. Init must run before painting;
 * until then every colour is 0 and the icon list is null.
 */
#include "qiro/drawing/IsolationCopyFrame.h"

#include "qiro/ControlBase.h"
#include "qiro/ImageListDrawing.h"
#include "qiro/drawing/IsolationCopyState.h"

namespace qiro::drawing {

// Only the states are reset. The colours and icon list fetched by Init stay as they are.
void IsolationCopyFrame::Reset()
{
    state = 0;
    iconState = 0;
}

void IsolationCopyFrame::Init(qiro::ResourceLibrary* library)
{
    fieldDark = library->GetColor(L"Field Dark");
    dirtyYellow = library->GetColor(L"Copy Paste Dirty Yellow");
    isolationBorder = library->GetColor(L"IsolationBorder");
    icons = library->GetImageList(L"Iso Trim Copy");
    black = library->GetColor(L"Black");
}

void IsolationCopyFrame::SetState(unsigned copyState, unsigned isolationState)
{
    state = FrameStateOf(copyState, isolationState);
}

void IsolationCopyFrame::SetIconState(unsigned copyState, unsigned isolationState)
{
    iconState = IconStateOf(copyState, isolationState);
}

void IsolationCopyFrame::Fill(HDC dc, const RECT& rect) const
{
    // Every FrameFill value has a case, so Fill always paints the whole rectangle.
    switch (FrameFillOf(state)) {
    case FrameFill::DirtyYellow: FillSolid(dc, rect, dirtyYellow); break;
    case FrameFill::IsolationBorder: FillSolid(dc, rect, isolationBorder); break;
    case FrameFill::Black: FillSolid(dc, rect, black); break;
    }
}

void IsolationCopyFrame::DrawIcon(HDC dc, int x, int y, int kind) const
{
    // Nothing is drawn when the state pair has no image for this kind.
    if (const auto image = FrameIconImage(state, iconState, kind)) DrawListImage(icons, dc, *image, POINT{x, y}, 0);
}

} // namespace qiro::drawing
