#pragma once

// One named strip of equally sized images, cut from a bitmap file loaded through GDI+ into a
// DIB section of our own. A file that cannot be read, or whose header claims more pixels than a
// strip may have or than the file can hold, gives a list that draws nothing; each such file is
// reported by name.

#include "controlslibrary/Report.h"
#include "qiro/Gdi.h"
#include "qiro/ImageList.h"

#include <memory>
#include <string>
#include <vector>

#include <windows.h>
#include <commctrl.h>

namespace controlslibrary {

// A Win32 image list made by ImageList_Create; released with ImageList_Destroy.
class ImageListHandle {
public:
    ImageListHandle() = default;
    explicit ImageListHandle(HIMAGELIST list) : list_(list) {}
    ~ImageListHandle()
    {
        if (list_ != nullptr) ImageList_Destroy(list_);
    }
    ImageListHandle(const ImageListHandle&) = delete;
    ImageListHandle& operator=(const ImageListHandle&) = delete;
    HIMAGELIST get() const { return list_; }
    void reset(HIMAGELIST list)
    {
        if (list_ != nullptr) ImageList_Destroy(list_);
        list_ = list;
    }

private:
    HIMAGELIST list_ = nullptr;
};

class ImageListImpl : public qiro::ImageList {
public:
    // Needs GDI+ started (GdiPlusSession) while it runs. Why the file gave no images, or fewer
    // than the strip holds, goes to report.
    ImageListImpl(const std::wstring& path, int width, int height, int count, bool transparent, bool invert,
                  const Report& report);
    // A list without images (a file that could not be named or read).
    ImageListImpl() = default;
    virtual ~ImageListImpl() = default;
    ImageListImpl(const ImageListImpl&) = delete;
    ImageListImpl& operator=(const ImageListImpl&) = delete;

    void DrawImage(HDC dc, int index, const POINT& at, UINT style) override;
    void DrawImageEx(HDC dc, int index, const POINT& at, COLORREF background, COLORREF foreground, UINT style) override;
    void DrawImageAlpha(HDC dc, int index, const POINT& at) override;
    bool Is32Bit() override { return bitsPerPixel == 32; }
    int GetImageWidth() override { return imageWidth; }
    int GetImageHeight() override { return imageHeight; }
    // Whether the list holds an image to draw: false when its file could not be read or cut.
    bool HoldsImages() const { return list.get() != nullptr && ImageList_GetImageCount(list.get()) > 0; }

private:
    // True when image index lies in the list and every pixel of it is opaque: drawing it, plain
    // or with alpha, gives the image's own pixels, so a copy from the strip does it at a
    // fraction of the cost of the list's draw. Found at the first draw of each image.
    bool IsOpaqueImage(int index);
    // The strip in its memory DC, null when none could be made.
    HDC StripSource();

    // The strip selected into a memory DC of its own for the alpha blends: made at the first
    // alpha draw and kept, since making a DC for every draw costs more than the blend itself.
    struct BlendSource {
        // A memory DC compatible with the screen (CreateCompatibleDC of no DC).
        explicit BlendSource(HBITMAP strip) : memory(nullptr), selected(memory.get(), strip) {}
        qiro::MemoryDeviceContext memory;
        qiro::SelectionGuard selected; // ends first: the strip is put back before the DC goes
    };

    ImageListHandle list;
    int width = 0;
    int height = 0;
    int imageWidth = 0;
    int imageHeight = 0;
    qiro::Bitmap bitmap;
    int bitsPerPixel = 0;
    int bitmapWidth = 0;
    int bitmapHeight = 0;
    std::unique_ptr<BlendSource> blendSource; // after bitmap: released before the strip is deleted
    bool masked = false;
    std::vector<signed char> opaqueImages; // per image: -1 not yet looked at, 0 no, 1 yes
};

// Keeps GDI+ started for as long as it lives.
class GdiPlusSession {
public:
    GdiPlusSession();
    ~GdiPlusSession();
    GdiPlusSession(const GdiPlusSession&) = delete;
    GdiPlusSession& operator=(const GdiPlusSession&) = delete;
    explicit operator bool() const { return token != 0; }

private:
    ULONG_PTR token = 0;
};

} // namespace controlslibrary
