#pragma once

// The column of four category tabs every status page shows at its right edge, the page's own
// tab highlighted. The layout is pure; DrawCategoryTabs paints it.

#include "qiro/ImageList.h"
#include "qiro/ResourceLibrary.h"
#include "qiro/drawing/Box.h"

#include <array>
#include <string>

#include <windows.h>

namespace qiro::screens {

enum class StatusCategory { Desk = 0, LocalIo = 1, StageBox = 2, Tavlo = 3 };

struct CategoryTab {
    StatusCategory category;
    const wchar_t* caption;
    qiro::drawing::Box box;
    bool selected;
};

// The page's own tab first, then the other three in the order that page draws them: the local
// I/O page DESK, STAGE BOX, TAVLO; the stagebox page LOCAL I/O, DESK, TAVLO; the network page
// (and the desk page) from the bottom of the column up.
std::array<CategoryTab, 4> CategoryTabsInDrawingOrder(StatusCategory page);

// Image 0 of the tab's list drawn with alpha at its top-left, then its caption centred (single
// line): the selected tab from selectedList in "Black", the others from normalList in "White";
// font "Main Menu", transparent background. Null lists draw no image.
void DrawCategoryTabs(HDC dc, qiro::ResourceLibrary* library, StatusCategory page, qiro::ImageList* normalList,
                      qiro::ImageList* selectedList);

// Image 0 of list (alpha) at the box's top-left and the caption centred over the box, single
// line, no prefix processing, in the colour given; the caller selects font and background mode.
void DrawCaptionedImage(HDC dc, qiro::ImageList* list, const qiro::drawing::Box& box, const std::wstring& caption,
                        COLORREF colour);

} // namespace qiro::screens
