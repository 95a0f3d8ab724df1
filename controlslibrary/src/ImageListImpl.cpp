/*
 * Turns one strip file into a Win32 image list plus a DIB section of the strip, which is kept
 * alongside it. LoadStrip first checks the size the file's header claims, then has GDI+ decode the
 * file straight into a top-down DIB section of 32 or 24 bits. The constructor then premultiplies
 * and optionally flips PNG strips, creates the image list, picks a mask colour and adds the strip.
 * Drawing goes through the list, except for opaque images and 32-bit alpha draws: these copy or
 * blend from the kept strip, which is selected once into a memory DC. GdiPlusSession brackets GDI+
 * startup and shutdown.
 */
#include "ImageListImpl.h"

#include "controlslibrary/ResourceValues.h"
#include "controlslibrary/StripHeader.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <new>
#include <optional>
#include <vector>

#include <objidl.h>
#include <gdiplus.h>

namespace controlslibrary {

namespace gp = Gdiplus::DllExports;

namespace {

// A GDI+ bitmap read from a file; released with GdipDisposeImage.
class GdiPlusBitmap {
public:
    explicit GdiPlusBitmap(const std::wstring& path)
    {
        // A failed read leaves a null bitmap; LoadStrip checks for it before using the bitmap.
        if (gp::GdipCreateBitmapFromFile(path.c_str(), &bitmap_) != Gdiplus::Ok) bitmap_ = nullptr;
    }
    ~GdiPlusBitmap()
    {
        if (bitmap_ != nullptr) gp::GdipDisposeImage(bitmap_);
    }
    GdiPlusBitmap(const GdiPlusBitmap&) = delete;
    GdiPlusBitmap& operator=(const GdiPlusBitmap&) = delete;
    Gdiplus::GpBitmap* get() const { return bitmap_; }

private:
    Gdiplus::GpBitmap* bitmap_ = nullptr;
};

// An empty bitmap means loading failed. When it is set, bits points at its pixels, with rows
// stride bytes apart.
struct LoadedStrip {
    qiro::Bitmap bitmap;
    void* bits = nullptr;
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
    int stride = 0;
};

// Rows are padded to whole 32-bit words. For example, 5 pixels at 24 bits: (120 + 31) / 32 = 4
// words, which is 16 bytes.
int StrideOf(int width, int bitsPerPixel) { return ((width * bitsPerPixel + 31) / 32) * 4; }

// Why the file is not decoded: it does not exist, or the size its first bytes claim is refused.
// Nothing when it may be decoded, also when its format is not one whose header is read here (the
// decoded size is checked then).
std::optional<std::wstring> RefusalBeforeDecoding(const std::wstring& path)
{
    std::error_code error;
    const std::filesystem::path file(path);
    // Only a definite "not there" counts. When the existence check itself fails, the file goes on
    // to the decoder.
    if (!std::filesystem::exists(file, error) && !error) return L"no such file";
    const std::uintmax_t fileSize = std::filesystem::file_size(file, error);
    if (error) return std::nullopt; // the decoder says why it cannot read it
    // At most StripHeaderBytes are read; a shorter file is read whole.
    std::vector<std::uint8_t> head(static_cast<size_t>(std::min<std::uintmax_t>(fileSize, StripHeaderBytes)));
    std::ifstream in(file, std::ios::binary);
    // A failed read is not a refusal; the decoder gets the file and reports its own failure.
    if (!in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()))) return std::nullopt;
    const auto header = ReadStripHeader(head);
    if (!header) return std::nullopt;
    // The real file size lets StripRefusal reject an uncompressed format whose claimed pixels
    // would need more bytes than the file holds.
    const auto refusal = StripRefusal(*header, fileSize);
    if (!refusal) return std::nullopt;
    return L"refused before decoding: " + *refusal;
}

// Loads the file into a top-down DIB section: 32 bits with straight alpha for images with 32
// bits or alpha (opaque where the file has no alpha), 24 bits otherwise. GDI+'s own HBITMAP
// conversion is not used: it premultiplies under some platforms. A file whose header claims too
// many pixels is refused before it is decoded.
LoadedStrip LoadStrip(const std::wstring& path, const Report& report)
{
    LoadedStrip strip;
    if (const auto refusal = RefusalBeforeDecoding(path)) {
        report(path + L": " + *refusal);
        return strip;
    }
    GdiPlusBitmap source(path);
    if (source.get() == nullptr) {
        report(path + L": cannot be read as a picture");
        return strip;
    }
    UINT width = 0, height = 0;
    Gdiplus::PixelFormat format = 0;
    if (gp::GdipGetImageWidth(source.get(), &width) != Gdiplus::Ok ||
        gp::GdipGetImageHeight(source.get(), &height) != Gdiplus::Ok ||
        gp::GdipGetImagePixelFormat(source.get(), &format) != Gdiplus::Ok) {
        report(path + L": its size cannot be read");
        return strip;
    }
    // The decoded size is checked against the pixel limits again. This also covers files whose
    // format ReadStripHeader does not read.
    if (const auto refusal = StripRefusal(StripHeader{width, height, 0}, 0)) {
        report(path + L": refused: " + *refusal);
        return strip;
    }
    // For example, a 32bppRGB file has no alpha but still gets 32 bits; the ARGB conversion makes
    // every pixel of it opaque.
    const bool wide = Gdiplus::IsAlphaPixelFormat(format) || Gdiplus::GetPixelFormatSize(format) == 32;
    strip.bitsPerPixel = wide ? 32 : 24;
    strip.width = static_cast<int>(width);
    strip.height = static_cast<int>(height);
    // For example, 100 pixels at 24 bits: (2400 + 31) / 32 = 75 words, which is 300 bytes.
    strip.stride = StrideOf(strip.width, strip.bitsPerPixel);

    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = strip.width;
    // A negative height makes the DIB top-down, so row 0 sits first in memory, the same order GDI+
    // writes with a positive stride.
    info.bmiHeader.biHeight = -strip.height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = static_cast<WORD>(strip.bitsPerPixel);
    info.bmiHeader.biCompression = BI_RGB;
    strip.bitmap.reset(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &strip.bits, nullptr, 0));
    if (!strip.bitmap || strip.bits == nullptr) {
        report(path + L": no bitmap of " + std::to_wstring(width) + L" x " + std::to_wstring(height) +
               L" pixels could be made");
        // A fresh LoadedStrip is returned so that callers see an empty bitmap; the local strip
        // releases whatever was made.
        return LoadedStrip{};
    }

    Gdiplus::BitmapData data{};
    data.Width = width;
    data.Height = height;
    data.Stride = strip.stride;
    data.PixelFormat = wide ? PixelFormat32bppARGB : PixelFormat24bppRGB;
    data.Scan0 = strip.bits;
    const Gdiplus::GpRect area(0, 0, strip.width, strip.height);
    // ImageLockModeUserInputBuf makes GDI+ convert the pixels into the buffer given in data, which
    // is the DIB section's own bits, in the format and stride set above.
    if (gp::GdipBitmapLockBits(source.get(), &area, Gdiplus::ImageLockModeRead | Gdiplus::ImageLockModeUserInputBuf,
                               data.PixelFormat, &data) != Gdiplus::Ok) {
        report(path + L": its pixels cannot be read");
        // The DIB section is dropped together with the local strip, so nothing half-filled is
        // kept.
        return LoadedStrip{};
    }
    // The pixels are already in the DIB section by now; unlocking only ends the lock.
    gp::GdipBitmapUnlockBits(source.get(), &data);
    return strip;
}

std::uint32_t PixelOf(const LoadedStrip& strip, int x, int y)
{
    // x and y must lie inside the strip; nothing here checks them.
    const auto* row = static_cast<const std::uint8_t*>(strip.bits) + static_cast<size_t>(y) * strip.stride;
    if (strip.bitsPerPixel == 32) {
        std::uint32_t value;
        std::memcpy(&value, row + static_cast<size_t>(x) * 4, 4);
        return value;
    }
    const std::uint8_t* p = row + static_cast<size_t>(x) * 3;
    // A 24-bit pixel is stored as blue, green, red bytes, so this gives 0x00RRGGBB, the 32-bit
    // layout without alpha.
    return p[0] | (p[1] << 8) | (p[2] << 16);
}

void FlipRows(LoadedStrip& strip)
{
    auto* bits = static_cast<std::uint8_t*>(strip.bits);
    std::vector<std::uint8_t> row(static_cast<size_t>(strip.stride));
    // Rows are swapped in pairs from the outside in. With a height of 5, rows 0 and 4 swap, then 1
    // and 3, and row 2 stays.
    for (int top = 0, bottom = strip.height - 1; top < bottom; ++top, --bottom) {
        std::uint8_t* a = bits + static_cast<size_t>(top) * strip.stride;
        std::uint8_t* b = bits + static_cast<size_t>(bottom) * strip.stride;
        std::memcpy(row.data(), a, row.size());
        std::memcpy(a, b, row.size());
        std::memcpy(b, row.data(), row.size());
    }
}

// Reads the pixels as 32 bits; the constructor calls this only for 32-bit strips.
void PremultiplyAll(LoadedStrip& strip)
{
    for (int y = 0; y < strip.height; ++y) {
        auto* row = reinterpret_cast<std::uint8_t*>(strip.bits) + static_cast<size_t>(y) * strip.stride;
        for (int x = 0; x < strip.width; ++x) {
            std::uint32_t value;
            std::memcpy(&value, row + static_cast<size_t>(x) * 4, 4);
            value = Premultiply(value);
            std::memcpy(row + static_cast<size_t>(x) * 4, &value, 4);
        }
    }
}

} // namespace

GdiPlusSession::GdiPlusSession()
{
    Gdiplus::GdiplusStartupInput input;
    // A token of 0 marks the failure, and operator bool reads it.
    if (Gdiplus::GdiplusStartup(&token, &input, nullptr) != Gdiplus::Ok) token = 0;
}

GdiPlusSession::~GdiPlusSession()
{
    if (token != 0) Gdiplus::GdiplusShutdown(token);
}

ImageListImpl::ImageListImpl(const std::wstring& path, int givenWidth, int givenHeight, int count, bool transparent,
                             bool invert, const Report& report)
{
    LoadedStrip strip = LoadStrip(path, report);
    // LoadStrip has already reported why it failed. The list stays empty, so HoldsImages is false
    // and every draw returns early.
    if (!strip.bitmap) return;
    // For example, no width given, a count of 10 and a 160 x 16 bitmap give 16 x 16 images.
    const auto size = ImageSizeOf(givenWidth, givenHeight, count, strip.width, strip.height);
    if (!size) {
        report(path + L": no image size: ImageCount is " + std::to_wstring(count) + L" and no size is given");
        return;
    }
    width = imageWidth = size->width;
    height = imageHeight = size->height;
    // Only PNG paths are premultiplied and flipped; Invert has no effect on other formats.
    if (IsPngPath(path)) {
        if (strip.bitsPerPixel == 32) PremultiplyAll(strip);
        if (invert) FlipRows(strip);
    }
    // Completes any batched GDI work on the DIB section before the image list reads it.
    GdiFlush();
    // The list is always 32-bit colour whatever the strip's depth, with room for count images and
    // no growth step; a negative count becomes 0.
    list.reset(ImageList_Create(width, height, ILC_COLOR32 | (transparent ? ILC_MASK : 0), std::max(count, 0), 0));
    bitsPerPixel = strip.bitsPerPixel;
    bitmapWidth = strip.width;
    bitmapHeight = strip.height;
    COLORREF mask = 0;
    if (transparent) {
        // For example, images 16 wide and a count of 10 take the mask from pixel (17, 1). PixelOf
        // gives 0x00RRGGBB, which the RGB macro reorders into a COLORREF.
        const PixelPoint at = MaskPixel(width, count, strip.width, strip.height);
        const std::uint32_t pixel = PixelOf(strip, at.x, at.y);
        mask = RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
    }
    // The strip is kept for the opaque copies and the alpha blends; the mask pixel has already
    // been read from it.
    bitmap = std::move(strip.bitmap);
    masked = transparent;
    if (list.get() == nullptr) {
        report(path + L": no image list of " + std::to_wstring(width) + L" x " + std::to_wstring(height) +
               L" images could be made");
        return;
    }
    if (transparent) {
        // Pixels of the mask colour become transparent in the added images.
        ImageList_AddMasked(list.get(), bitmap.get(), mask);
    } else {
        ImageList_Add(list.get(), bitmap.get(), nullptr);
    }
    // A platform whose image lists cannot take the whole strip keeps what it took; the alpha
    // draw of a 32-bit strip reads the kept bitmap and still reaches every image.
    const int inStrip = width > 0 ? strip.width / width : 0;
    const int held = ImageList_GetImageCount(list.get());
    if (held < inStrip) {
        report(path + L": the image list holds " + std::to_wstring(held) + L" of the strip's " +
               std::to_wstring(inStrip) + L" images");
    }
}

bool ImageListImpl::IsOpaqueImage(int index)
{
    // Masked lists and images taller than the strip never take the copy path.
    if (masked || list.get() == nullptr || !bitmap || index < 0 || width <= 0 || height > bitmapHeight) return false;
    if (opaqueImages.empty()) {
        // Only what the list holds: an image it could not take draws nothing through it.
        const int held = std::min(ImageList_GetImageCount(list.get()), bitmapWidth / width);
        // The cache is sized once at the first call; -1 means not yet examined.
        opaqueImages.assign(static_cast<size_t>(std::max(held, 0)), -1);
    }
    if (static_cast<size_t>(index) >= opaqueImages.size()) return false;
    signed char& known = opaqueImages[static_cast<size_t>(index)];
    if (known < 0) {
        known = 1;
        // A strip of fewer bits has no alpha, so each of its images is opaque.
        if (bitsPerPixel == 32) {
            DIBSECTION section{};
            // When the pixels cannot be reached, the image is recorded as not opaque and always
            // goes through the list.
            if (GetObjectW(bitmap.get(), sizeof(section), &section) != sizeof(section) || section.dsBm.bmBits == nullptr) {
                known = 0;
                return false;
            }
            GdiFlush();
            const auto* bits = static_cast<const std::uint8_t*>(section.dsBm.bmBits);
            const size_t stride = static_cast<size_t>(section.dsBm.bmWidthBytes);
            // The byte offset of the image's left column is index times width times 4; for
            // example, index 3 of 16-pixel images starts at byte 192 of each row.
            const size_t left = static_cast<size_t>(index) * static_cast<size_t>(width);
            for (int y = 0; y < height && known == 1; ++y) {
                const std::uint8_t* row = bits + static_cast<size_t>(y) * stride + left * 4;
                for (int x = 0; x < width; ++x) {
                    // Byte 3 of each 32-bit pixel is its alpha; one value below 0xFF makes the
                    // whole image not opaque.
                    if (row[static_cast<size_t>(x) * 4 + 3] != 0xFF) {
                        known = 0;
                        break;
                    }
                }
            }
        }
    }
    return known == 1;
}

HDC ImageListImpl::StripSource()
{
    // Nothing may leave through the list's interface, so a failed allocation just draws nothing.
    if (!blendSource) blendSource.reset(new (std::nothrow) BlendSource(bitmap.get()));
    return blendSource ? blendSource->memory.get() : nullptr;
}

void ImageListImpl::DrawImage(HDC dc, int index, const POINT& at, UINT style)
{
    if (list.get() == nullptr) return;
    // Only plain drawing takes the copy; any other style, such as a blend or mask style, needs the
    // list's own draw.
    if (style == ILD_NORMAL && IsOpaqueImage(index)) {
        if (const HDC source = StripSource()) {
            // The image's source column is index times width within the strip.
            BitBlt(dc, at.x, at.y, width, height, source, index * width, 0, SRCCOPY);
            return;
        }
    }
    ImageList_Draw(list.get(), index, dc, at.x, at.y, style);
}

void ImageListImpl::DrawImageEx(HDC dc, int index, const POINT& at, COLORREF background, COLORREF foreground,
                                UINT style)
{
    if (list.get() != nullptr) {
        ImageList_DrawEx(list.get(), index, dc, at.x, at.y, width, height, background, foreground, style);
    }
}

void ImageListImpl::DrawImageAlpha(HDC dc, int index, const POINT& at)
{
    // A strip without alpha is drawn plainly, with style 0, which is ILD_NORMAL.
    if (bitsPerPixel != 32) {
        DrawImage(dc, index, at, 0);
        return;
    }
    // Computed in long long so that width times index cannot overflow. For example, width 16,
    // index 10 and a 160-pixel strip give 160 + 16 > 160, so nothing is drawn.
    const long long sourceLeft = static_cast<long long>(width) * index;
    if (index < 0 || sourceLeft + imageWidth > bitmapWidth || imageHeight > bitmapHeight || imageWidth <= 0 ||
        imageHeight <= 0) {
        return; // outside the strip: nothing to blend
    }
    const HDC source = StripSource();
    if (source == nullptr) return;
    if (IsOpaqueImage(index)) {
        BitBlt(dc, at.x, at.y, imageWidth, imageHeight, source, static_cast<int>(sourceLeft), 0, SRCCOPY);
        return;
    }
    // AC_SRC_ALPHA blends by each pixel's alpha and expects premultiplied colours, which the
    // constructor produced for 32-bit PNG strips; the constant alpha of 255 adds no extra fading.
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    AlphaBlend(dc, at.x, at.y, imageWidth, imageHeight, source, static_cast<int>(sourceLeft), 0, imageWidth,
               imageHeight, blend);
}

} // namespace controlslibrary
