#pragma once

// The frame a control keeps as a member to show that its contents take part in a copy and paste
// or an isolation: two state numbers from the control's parameters become one frame state, which
// picks the fill of the frame area and the "Iso Trim Copy" icon.

#include "qiro/ImageList.h"
#include "qiro/ResourceLibrary.h"

#include <windows.h>

namespace qiro::drawing {

class IsolationCopyFrame {
public:
    // Both states 0.
    void Reset();
    // Fetches the colours and the icon list; once, from the owning control's constructor.
    void Init(qiro::ResourceLibrary* library);
    void SetState(unsigned copyState, unsigned isolationState);
    void SetIconState(unsigned copyState, unsigned isolationState);
    // Dirty yellow in state 1, the isolation border in states 3 and 5, black otherwise.
    void Fill(HDC dc, const RECT& rect) const;
    // The icon of the state for kind 1 or 2 at (x, y); nothing in most states.
    void DrawIcon(HDC dc, int x, int y, int kind) const;

    // "Field Dark", kept for the owning control.
    COLORREF FieldDark() const { return fieldDark; }

private:
    COLORREF dirtyYellow = 0;
    COLORREF fieldDark = 0;
    COLORREF isolationBorder = 0;
    COLORREF black = 0;
    qiro::ImageList* icons = nullptr;
    int state = 0;
    int iconState = 0;
};

} // namespace qiro::drawing
