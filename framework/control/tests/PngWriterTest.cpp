/*
 * Tests the testkit's PNG writer. It checks the CRC-32 and Adler-32 helpers against the standard
 * check values for "123456789". It then writes a canvas to a temporary file and decodes it with
 * GDI+ through its flat API, comparing the size and a few probe pixels.
 */
#include "qiro_testkit/Canvas.h"
#include "qiro_testkit/PngWriter.h"
#include "qiro_test/paths.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

namespace {

TEST(PngWriter, ChecksumsMatchKnownValues)
{
    const std::string text = "123456789";
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    EXPECT_EQ(qiro_testkit::Crc32(bytes, text.size()), 0xCBF43926u);
    EXPECT_EQ(qiro_testkit::Adler32(bytes, text.size()), 0x091E01DEu);
}

TEST(PngWriter, WritesAPictureThePlatformDecoderReadsBack)
{
    // Wide enough that the image data needs more than one stored block.
    const int width = 150, height = 120;
    qiro_testkit::Canvas canvas(width, height, RGB(10, 20, 30));
    // setRaw takes a raw 0x00RRGGBB pixel value, and the decoder reads it back as the opaque ARGB
    // 0xFFRRGGBB.
    canvas.setRaw(0, 0, 0x00FF0000);
    canvas.setRaw(149, 119, 0x000000FF);
    canvas.setRaw(75, 60, 0x0000FF00);
    qiro_test::TemporaryDirectory folder;
    const std::wstring path = folder.file(L"picture.png");
    ASSERT_TRUE(canvas.writePng(path));

    ULONG_PTR token = 0;
    Gdiplus::GdiplusStartupInput input;
    // GDI+ must be started before any Gdip call and shut down only after the image is disposed,
    // which is why the image is handled in the inner scope.
    ASSERT_EQ(Gdiplus::GdiplusStartup(&token, &input, nullptr), Gdiplus::Ok);
    {
        Gdiplus::GpBitmap* bitmap = nullptr;
        ASSERT_EQ(Gdiplus::DllExports::GdipCreateBitmapFromFile(path.c_str(), &bitmap), Gdiplus::Ok);
        UINT w = 0, h = 0;
        Gdiplus::DllExports::GdipGetImageWidth(bitmap, &w);
        Gdiplus::DllExports::GdipGetImageHeight(bitmap, &h);
        EXPECT_EQ(w, static_cast<UINT>(width));
        EXPECT_EQ(h, static_cast<UINT>(height));
        const struct {
            int x, y;
            Gdiplus::ARGB colour;
        } probes[] = {{0, 0, 0xFFFF0000}, {149, 119, 0xFF0000FF}, {75, 60, 0xFF00FF00}, {1, 0, 0xFF0A141E}};
        for (const auto& p : probes) {
            Gdiplus::ARGB colour = 0;
            Gdiplus::DllExports::GdipBitmapGetPixel(bitmap, p.x, p.y, &colour);
            EXPECT_EQ(colour, p.colour) << p.x << "," << p.y;
        }
        // An early ASSERT return above would skip both this call and the shutdown.
        Gdiplus::DllExports::GdipDisposeImage(bitmap);
    }
    Gdiplus::GdiplusShutdown(token);
}

} // namespace
