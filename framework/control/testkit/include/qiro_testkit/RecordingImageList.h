#pragma once

// An image list for control tests, made from a generated strip: image i is a block of its own
// colour (FrameColour) with its number in black at the bottom right (when the image is at least
// 12 x 9), so a wrong index or place shows in the picture and in the pixels. It records every
// draw call.

#include "qiro/Gdi.h"
#include "qiro/ImageList.h"

#include <vector>

#include <windows.h>

namespace qiro_testkit {

enum class DrawKind { Plain, Extended, Alpha };

struct DrawCall {
    DrawKind kind;
    int index;
    POINT at;
    UINT style;
};

class RecordingImageList : public qiro::ImageList {
public:
    RecordingImageList(int width, int height, int count, bool is32Bit, COLORREF baseColour);
    virtual ~RecordingImageList() = default;

    void DrawImage(HDC dc, int index, const POINT& at, UINT style) override;
    void DrawImageEx(HDC dc, int index, const POINT& at, COLORREF background, COLORREF foreground, UINT style) override;
    void DrawImageAlpha(HDC dc, int index, const POINT& at) override;
    bool Is32Bit() override { return is32Bit_; }
    int GetImageWidth() override { return width_; }
    int GetImageHeight() override { return height_; }

    // The colour image `index` is painted in: the base colour with the index in its blue byte.
    COLORREF FrameColour(int index) const;
    const std::vector<DrawCall>& calls() const { return calls_; }
    void clear() { calls_.clear(); }

private:
    void Paint(HDC dc, int index, const POINT& at);

    int width_;
    int height_;
    int count_;
    bool is32Bit_;
    COLORREF baseColour_;
    std::vector<DrawCall> calls_;
    qiro::Bitmap strip_;
};

} // namespace qiro_testkit
