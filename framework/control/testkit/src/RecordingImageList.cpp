/*
 * Provides a fake image list that records each draw request and paints frames that can be
 * recognised. The constructor builds one 32-bit DIB strip holding count frames side by side. It
 * fills each frame with its FrameColour and, where there is room, stamps the frame index in black
 * digits near the bottom-right corner through PutNumber. The DrawImage variants append a call
 * record and then call Paint, which blits the chosen frame out of the strip. Tests can then check
 * both the calls made and the pixels left behind.
 */
#include "qiro_testkit/RecordingImageList.h"

#include <climits>
#include <cstdint>
#include <string>

namespace qiro_testkit {

namespace {
// 3 x 5 digits, rows top first.
const char* const kDigits[] = {"111101101101111", "010110010010111", "111001111100111", "111001111001111",
                               "101101111001001", "111100111001111", "111100111101111", "111001001010010",
                               "111101111101111", "111101111001111"};

void PutNumber(std::uint32_t* bits, int stripWidth, int right, int bottom, int number)
{
    const std::string text = std::to_string(number);
    // Each digit takes 3 columns plus a 1-column gap, so the number ends one blank column before
    // right. For "12" with right 38, the digits start at columns 30 and 34.
    int left = right - static_cast<int>(text.size()) * 4;
    for (char digit : text) {
        const char* pattern = kDigits[digit - '0'];
        for (int row = 0; row < 5; ++row) {
            for (int column = 0; column < 3; ++column) {
                // Rows run from bottom - 5 to bottom - 1. The caller's size check keeps every
                // write inside the frame.
                if (pattern[row * 3 + column] == '1') bits[(bottom - 5 + row) * stripWidth + left + column] = 0xFF000000u;
            }
        }
        left += 4;
    }
}
} // namespace

RecordingImageList::RecordingImageList(int width, int height, int count, bool is32Bit, COLORREF baseColour)
    : width_(width), height_(height), count_(count), is32Bit_(is32Bit), baseColour_(baseColour)
{
    // Any strip whose pixels an int indexes, wider than 32767 pixels too.
    if (width <= 0 || height <= 0 || count <= 0 || static_cast<long long>(width) * count > INT_MAX / 4 / height) return;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width * count;
    // A negative height makes the DIB top-down, so row 0 of bits is the top row, matching the y *
    // stripWidth indexing below.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* memory = nullptr;
    strip_.reset(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &memory, nullptr, 0));
    // On failure the list has no strip and Paint draws nothing, but calls are still recorded.
    if (!strip_ || memory == nullptr) return;
    auto* bits = static_cast<std::uint32_t*>(memory);
    const int stripWidth = width * count;
    for (int i = 0; i < count; ++i) {
        const COLORREF c = FrameColour(i);
        // Opaque alpha goes in the top byte, then red, green and blue.
        const std::uint32_t value = 0xFF000000u | (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) bits[y * stripWidth + i * width + x] = value;
        }
        const int digits = static_cast<int>(std::to_string(i).size());
        // The frame needs room for the digits plus margins: frame 12 has two digits and needs a
        // width of at least 16 and a height of at least 9. The number's right edge sits 2 pixels
        // in from the frame's right edge.
        if (width >= 4 * digits + 8 && height >= 9) PutNumber(bits, stripWidth, (i + 1) * width - 2, height - 2, i);
    }
}

COLORREF RecordingImageList::FrameColour(int index) const
{
    // Red and green come from the base colour. Blue steps by 16 per frame, so frame 1 has blue 24
    // and frame 16 repeats frame 0.
    return RGB(GetRValue(baseColour_), GetGValue(baseColour_), (index * 16 + 8) & 0xFF);
}

void RecordingImageList::Paint(HDC dc, int index, const POINT& at)
{
    // Like a real list, an index outside the strip draws nothing.
    if (index < 0 || index >= count_ || !strip_) return;
    qiro::MemoryDeviceContext memory(nullptr);
    const qiro::SelectionGuard selected(memory.get(), strip_.get());
    // Copies the width x height block that starts at index * width in the strip. Style, colours
    // and alpha are ignored.
    BitBlt(dc, at.x, at.y, width_, height_, memory.get(), index * width_, 0, SRCCOPY);
}

void RecordingImageList::DrawImage(HDC dc, int index, const POINT& at, UINT style)
{
    // The call is recorded before painting, so an index that draws nothing still shows up in
    // calls().
    calls_.push_back({DrawKind::Plain, index, at, style});
    Paint(dc, index, at);
}

void RecordingImageList::DrawImageEx(HDC dc, int index, const POINT& at, COLORREF, COLORREF, UINT style)
{
    calls_.push_back({DrawKind::Extended, index, at, style});
    Paint(dc, index, at);
}

void RecordingImageList::DrawImageAlpha(HDC dc, int index, const POINT& at)
{
    calls_.push_back({DrawKind::Alpha, index, at, 0});
    Paint(dc, index, at);
}

} // namespace qiro_testkit
