/*
 * Builds the first bytes of PNG, BMP, GIF and JPEG files and checks the width, height and
 * uncompressed byte count ReadStripHeader claims from them. It also checks the refusal
 * StripRefusal gives for a header and a file size. Each writer appends fields in the byte order
 * its format stores them, and Cut shortens a head to test input that ends too soon.
 */
#include "controlslibrary/StripHeader.h"

#include <gtest/gtest.h>

#include <vector>

namespace controlslibrary {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Lowest byte first, size bytes in all: 40 with size 4 gives 28 00 00 00.
void PutLittle(Bytes& bytes, std::uint64_t value, int size)
{
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Highest byte first: 33280 with size 4 gives 00 00 82 00.
void PutBig(Bytes& bytes, std::uint64_t value, int size)
{
    for (int i = size - 1; i >= 0; --i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// The size is given explicitly because the texts hold NUL bytes that would end a C string.
Bytes Text(const char* text, std::size_t size) { return Bytes(text, text + size); }

// Eight signature bytes, the chunk length and "IHDR", then width and height: 24 bytes, the least a
// header read needs.
Bytes Png(std::uint32_t width, std::uint32_t height)
{
    Bytes bytes = Text("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    PutBig(bytes, width, 4);
    PutBig(bytes, height, 4);
    return bytes;
}

// A 14-byte file header and a 40-byte info header, so pixels would start at 54, the base of the
// expected byte counts. A negative width or height is written as its two's complement.
Bytes Bmp(std::int32_t width, std::int32_t height, int bitsPerPixel, std::uint32_t compression = 0)
{
    Bytes bytes = Text("BM", 2);
    PutLittle(bytes, 0, 12); // file size, reserved, pixel offset: never trusted
    PutLittle(bytes, 40, 4);
    PutLittle(bytes, static_cast<std::uint32_t>(width), 4);
    PutLittle(bytes, static_cast<std::uint32_t>(height), 4);
    PutLittle(bytes, 1, 2);
    PutLittle(bytes, bitsPerPixel, 2);
    PutLittle(bytes, compression, 4);
    PutLittle(bytes, 0, 20);
    return bytes;
}

// The 12-byte core header with 16-bit sizes: 14 + 12 = 26 is the base of its expected bytes.
Bytes CoreBmp(std::uint16_t width, std::uint16_t height, int bitsPerPixel)
{
    Bytes bytes = Text("BM", 2);
    PutLittle(bytes, 0, 12);
    PutLittle(bytes, 12, 4);
    PutLittle(bytes, width, 2);
    PutLittle(bytes, height, 2);
    PutLittle(bytes, 1, 2);
    PutLittle(bytes, bitsPerPixel, 2);
    return bytes;
}

// The six signature bytes, then the logical screen width and height, little-endian.
Bytes Gif(std::uint16_t width, std::uint16_t height)
{
    Bytes bytes = Text("GIF89a", 6);
    PutLittle(bytes, width, 2);
    PutLittle(bytes, height, 2);
    return bytes;
}

// SOI, an APP0 segment of `appLength`, then a frame header of the given marker.
Bytes Jpeg(std::uint8_t frameMarker, std::uint16_t width, std::uint16_t height, std::uint16_t appLength = 16)
{
    // The segment's length counts its own two length bytes.
    const std::size_t body = appLength >= 2 ? std::size_t{appLength} - 2 : 0;
    // SOI, the APP0 marker and length come to 6 bytes, plus the body (14 with the default length
    // 16), so the frame marker starts at byte 20.
    Bytes bytes(4 + 2 + body, std::uint8_t{0});
    bytes[0] = 0xFF;
    bytes[1] = 0xD8;
    bytes[2] = 0xFF;
    bytes[3] = 0xE0;
    bytes[4] = static_cast<std::uint8_t>(appLength >> 8);
    bytes[5] = static_cast<std::uint8_t>(appLength & 0xFF);
    // The extra 0xFF before the marker is a fill byte the reader has to skip.
    bytes.insert(bytes.end(), {0xFF, 0xFF, frameMarker}); // with one fill byte
    // Frame length 17, precision 8, then height before width, as a JPEG frame header orders them.
    PutBig(bytes, 17, 2);
    bytes.push_back(8);
    PutBig(bytes, height, 2);
    PutBig(bytes, width, 2);
    return bytes;
}

// Takes the bytes by value, so the source vector stays whole.
Bytes Cut(Bytes bytes, std::size_t size)
{
    bytes.resize(size);
    return bytes;
}

// A 1-bit BMP 33 px wide needs 5 bytes per row, padded to 8; two rows give 8 + 5 = 13. Bit fields
// count like raw pixels, while run-length and PNG-in-BMP count 0 bytes. A negative height is
// reported positive. The JPEG cut to 26 bytes ends right after the precision byte, before height
// and width.
TEST(StripHeader, SizesClaimedByTheFirstBytes)
{
    const struct {
        const char* what;
        Bytes head;
        std::optional<StripHeader> header;
    } cases[] = {
        {"png", Png(33280, 64), StripHeader{33280, 64, 0}},
        {"png of 4 G", Png(0xFFFFFFFFu, 1), StripHeader{0xFFFFFFFFll, 1, 0}},
        {"png cut short", Cut(Png(10, 10), 23), std::nullopt},
        {"png without IHDR first", Text("\x89PNG\r\n\x1a\n\0\0\0\x0dIEND\0\0\0\0\0\0\0\0", 24), std::nullopt},
        // 24 bits: rows of 3 * 30000 bytes, padded to 90000; the last row unpadded.
        {"bmp 24", Bmp(30000, 30000, 24), StripHeader{30000, 30000, 54 + 90000ull * 29999 + 90000}},
        {"bmp 1 bit, rows padded to 4 bytes", Bmp(33, 2, 1), StripHeader{33, 2, 54 + 8 + 5}},
        {"bmp top-down", Bmp(20, -16, 32), StripHeader{20, 16, 54 + 80 * 16}},
        {"bmp bit fields", Bmp(20, 16, 16, 3), StripHeader{20, 16, 54 + 40 * 16}},
        {"bmp run-length", Bmp(20, 16, 8, 1), StripHeader{20, 16, 0}},
        {"bmp with png inside", Bmp(20, 16, 0, 5), StripHeader{20, 16, 0}},
        {"bmp negative width", Bmp(-5, 16, 24), StripHeader{-5, 16, 0}},
        {"bmp core header", CoreBmp(40000, 2, 24), StripHeader{40000, 2, 26 + 120000 + 120000}},
        {"bmp cut short", Cut(Bmp(20, 16, 24), 30), std::nullopt},
        {"bmp unknown header size", Text("BM\0\0\0\0\0\0\0\0\0\0\0\0\x20\0\0\0\0\0\0\0\0\0\0\0", 26), std::nullopt},
        {"gif", Gif(640, 480), StripHeader{640, 480, 0}},
        {"jpeg baseline", Jpeg(0xC0, 1024, 768), StripHeader{1024, 768, 0}},
        {"jpeg progressive after a long segment", Jpeg(0xC2, 65535, 65535, 3000), StripHeader{65535, 65535, 0}},
        {"jpeg frame beyond the bytes", Cut(Jpeg(0xC0, 10, 10), 26), std::nullopt},
        {"jpeg huffman table is no frame", Jpeg(0xC4, 10, 10), std::nullopt},
        {"jpeg height given later", Jpeg(0xC0, 10, 0), std::nullopt},
        {"text", Text("this is not a picture\n", 22), std::nullopt},
        {"nothing", Bytes{}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto header = ReadStripHeader(c.head);
        ASSERT_EQ(header.has_value(), c.header.has_value());
        // When both are absent, nothing more is compared. When only one is absent, the ASSERT has
        // already left the test.
        if (!header) continue;
        EXPECT_EQ(header->width, c.header->width);
        EXPECT_EQ(header->height, c.header->height);
        EXPECT_EQ(header->uncompressedBytes, c.header->uncompressedBytes);
    }
}

// The pixel limit is 16777216 = 4096 × 4096, checked on the product either way round. It is tested
// before the byte count: 30000 × 30000 names pixels though its bytes also exceed 354. 0xFFFFFFFF
// squared must not wrap. A zero byte count skips the size check. A non-positive side gets the
// short refusal.
TEST(StripHeader, RefusedBeforeDecoding)
{
    const struct {
        StripHeader header;
        std::uint64_t fileSize;
        const wchar_t* refusal;
    } cases[] = {
        {{33280, 64, 0}, 1000, nullptr},
        {{64, 33280, 0}, 1000, nullptr},
        {{4096, 4096, 0}, 1000, nullptr}, // exactly the most pixels
        {{4097, 4096, 0}, 1000, L"its header claims 4097 x 4096 pixels, more than the 16777216 a strip may have"},
        {{30000, 30000, 2700000054}, 354, L"its header claims 30000 x 30000 pixels, more than the 16777216 a strip may have"},
        {{0xFFFFFFFFll, 0xFFFFFFFFll, 0}, 354, L"its header claims 4294967295 x 4294967295 pixels, more than the 16777216 a strip may have"},
        {{1000, 1000, 3000054}, 354, L"its header claims 1000 x 1000 pixels, more than its 354 bytes can hold"},
        {{1000, 1000, 3000054}, 3000054, nullptr},
        {{0, 10, 0}, 354, L"its header claims 0 x 10 pixels"},
        {{-5, 16, 0}, 354, L"its header claims -5 x 16 pixels"},
    };
    for (const auto& c : cases) {
        const auto refusal = StripRefusal(c.header, c.fileSize);
        // The trace shows the refusal actually returned, so a wrong text appears in full.
        SCOPED_TRACE(testing::PrintToString(refusal.value_or(L"<none>")));
        ASSERT_EQ(refusal.has_value(), c.refusal != nullptr);
        if (refusal) {
            EXPECT_EQ(*refusal, c.refusal);
        }
    }
}

} // namespace
} // namespace controlslibrary
