/*
 * Draws one image from an image list. Each helper does nothing when the list is null, so a library
 * lookup can be passed straight in.
 */
#include "qiro/ImageListDrawing.h"

void DrawListImage(qiro::ImageList* list, HDC dc, int index, const POINT& at, UINT style)
{
    if (list != nullptr) list->DrawImage(dc, index, at, style);
}

void DrawListImageEx(qiro::ImageList* list, HDC dc, int index, const POINT& at, COLORREF background,
                     COLORREF foreground, UINT style)
{
    if (list != nullptr) list->DrawImageEx(dc, index, at, background, foreground, style);
}

void DrawListImageAlpha(qiro::ImageList* list, HDC dc, int index, const POINT& at)
{
    if (list != nullptr) list->DrawImageAlpha(dc, index, at);
}

void DrawListImageBest(qiro::ImageList* list, HDC dc, int index, const POINT& at, UINT style)
{
    if (list == nullptr) return;
    // 32-bit lists draw with their alpha channel and ignore style; all other lists draw with
    // style.
    if (list->Is32Bit()) {
        list->DrawImageAlpha(dc, index, at);
    } else {
        list->DrawImage(dc, index, at, style);
    }
}
