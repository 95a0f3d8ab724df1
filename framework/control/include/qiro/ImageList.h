#pragma once

// A named strip of equally sized images served by the resource library; controls only draw with it.

#include <windows.h>

namespace qiro {

class ImageList {
public:
    virtual void DrawImage(HDC dc, int index, const POINT& at, UINT style) = 0;
    virtual void DrawImageEx(HDC dc, int index, const POINT& at, COLORREF background, COLORREF foreground,
                             UINT style) = 0;
    virtual void DrawImageAlpha(HDC dc, int index, const POINT& at) = 0;
    virtual bool Is32Bit() = 0;
    virtual int GetImageWidth() = 0;
    virtual int GetImageHeight() = 0;

protected:
    // Owned and deleted by the resource library, never through this interface.
    ~ImageList() = default;
};

} // namespace qiro
