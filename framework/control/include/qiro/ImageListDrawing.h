#pragma once

// Drawing with an image list that may be null (a name the resource library does not know):
// a null list draws nothing. Helpers and controls draw lists through these.

#include "qiro/ImageList.h"

#include <windows.h>

void DrawListImage(qiro::ImageList* list, HDC dc, int index, const POINT& at, UINT style = 0);
void DrawListImageEx(qiro::ImageList* list, HDC dc, int index, const POINT& at, COLORREF background,
                     COLORREF foreground, UINT style);
void DrawListImageAlpha(qiro::ImageList* list, HDC dc, int index, const POINT& at);
// Per-pixel alpha for 32-bit lists, the plain list draw otherwise.
void DrawListImageBest(qiro::ImageList* list, HDC dc, int index, const POINT& at, UINT style);
