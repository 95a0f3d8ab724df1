#pragma once

// A scaled live picture of a region of another top-level window: the window prints itself into
// an off-screen bitmap and the region is stretched over the control's width, keeping its
// aspect. Anything that fails shows a plain grey field. No resources, no colours, no
// ControlBase.

#include "qiro/ControlImpl.h"

#include <cstdint>
#include <vector>

#include <windows.h>

// Parameter ids of the thumbnail, in the order of its parameter table.
struct ThumbnailId {
    enum : std::int16_t {
        WindowHandles = 1,
        WindowIndex = 2,
        SourceRectangle = 3,
        Page = 4,
        PagesPerRow = 5,
        PageWidth = 6,
    };
};

class QiroThumbnailControl : public ControlImpl {
public:
    explicit QiroThumbnailControl(qiro::ResourceLibrary* library);
    ~QiroThumbnailControl() override = default;

    void Initialise(int width, int height) override;
    void Paint(HDC dc, const SIZE& size) override;
    bool SetParameter(std::int16_t id, const qiro::ValueCell* cell) override;

private:
    // True when the region reached dc.
    bool PaintCapture(HDC dc, const SIZE& size);

    std::vector<int> windowHandles;
    int windowIndex = 0;
    std::vector<int> sourceRectangle; // left, top, right, bottom in the window's coordinates
    int page = 0;                     // 1-based
    int pagesPerRow = 0;
    int pageWidth = 0; // 0 or less: the control's width / pages per row
};
