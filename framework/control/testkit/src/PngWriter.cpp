/*
 * Encodes a buffer of 32-bit pixels as an RGBA PNG, and writes byte buffers to disk. EncodePng
 * lays the pixels out as unfiltered scanlines and wraps them in a zlib stream of stored deflate
 * blocks built by StoredZlib. It then frames the signature, IHDR, IDAT and IEND chunks through
 * PutChunk, which appends the length, type, data and a CRC. Crc32 reads a lookup table that is
 * built once on first use, and StoredZlib ends its stream with Adler32. WriteFileBytes stands
 * apart: it replaces the file at a path with the bytes, and FileHandle closes the handle on every
 * return.
 */
#include "qiro_testkit/PngWriter.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include <windows.h>

namespace qiro_testkit {

namespace {

const std::array<std::uint32_t, 256>& CrcTable()
{
    // The lambda runs once, on the first call. Each entry is the CRC remainder of its byte index
    // after eight shift-and-xor steps.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    return table;
}

void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    out.push_back(static_cast<std::uint8_t>(value >> 24));
    out.push_back(static_cast<std::uint8_t>(value >> 16));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
    out.push_back(static_cast<std::uint8_t>(value));
}

void PutChunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data)
{
    // The length field counts only the data. The CRC below covers the four type bytes and the data
    // but not the length, so typeAt marks where hashing starts.
    PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    PutBigEndian(out, Crc32(out.data() + typeAt, out.size() - typeAt));
}

// A zlib stream of stored (uncompressed) deflate blocks of at most 65535 bytes each.
std::vector<std::uint8_t> StoredZlib(const std::vector<std::uint8_t>& raw)
{
    std::vector<std::uint8_t> out{0x78, 0x01};
    size_t at = 0;
    // A do/while, so that empty input still yields one final block of length 0 and the stream has
    // an end.
    do {
        // Example: 70000 raw bytes give a 65535-byte block with the final flag clear, then a final
        // block of 4465 bytes.
        const size_t length = std::min<size_t>(65535, raw.size() - at);
        const bool last = at + length == raw.size();
        out.push_back(last ? 1 : 0);
        // LEN is written low byte first, then NLEN, its one's complement, also low byte first.
        out.push_back(static_cast<std::uint8_t>(length & 0xFF));
        out.push_back(static_cast<std::uint8_t>(length >> 8));
        out.push_back(static_cast<std::uint8_t>(~length & 0xFF));
        out.push_back(static_cast<std::uint8_t>((~length >> 8) & 0xFF));
        out.insert(out.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
                   raw.begin() + static_cast<std::ptrdiff_t>(at + length));
        at += length;
    } while (at < raw.size());
    // The trailer is the Adler-32 of the uncompressed bytes in big-endian order, unlike the
    // little-endian block lengths.
    PutBigEndian(out, Adler32(raw.data(), raw.size()));
    return out;
}

} // namespace

std::uint32_t Crc32(const std::uint8_t* data, size_t size, std::uint32_t crc)
{
    // Inverting on entry and on exit lets a caller pass a previous result as crc to continue over
    // further bytes.
    crc = ~crc;
    for (size_t i = 0; i < size; ++i) crc = CrcTable()[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

std::uint32_t Adler32(const std::uint8_t* data, size_t size)
{
    // Both sums are reduced modulo 65521 at every step, so they never overflow. Empty input
    // returns 1.
    std::uint32_t a = 1, b = 0;
    for (size_t i = 0; i < size; ++i) {
        a = (a + data[i]) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

std::vector<std::uint8_t> EncodePng(const std::vector<std::uint32_t>& pixels, int width, int height, bool opaque)
{
    // A non-positive size, or too few pixels for width x height, gives an empty vector rather than
    // a partial image.
    if (width <= 0 || height <= 0 || pixels.size() < static_cast<size_t>(width) * static_cast<size_t>(height)) {
        return {};
    }
    std::vector<std::uint8_t> raw;
    // Each row is one filter byte plus four bytes per pixel: width 3 and height 2 give 2 x 13 = 26
    // bytes.
    raw.reserve(static_cast<size_t>(height) * (1 + 4 * static_cast<size_t>(width)));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0); // filter: none
        for (int x = 0; x < width; ++x) {
            // Pixels are read as 0xAARRGGBB, row by row from the top, and written out in R, G, B,
            // A order.
            const std::uint32_t p = pixels[static_cast<size_t>(y) * width + x];
            raw.push_back(static_cast<std::uint8_t>(p >> 16));
            raw.push_back(static_cast<std::uint8_t>(p >> 8));
            raw.push_back(static_cast<std::uint8_t>(p));
            // With opaque set, the top byte is ignored, so buffers whose alpha bytes are zero
            // still show.
            raw.push_back(opaque ? 0xFF : static_cast<std::uint8_t>(p >> 24));
        }
    }
    std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    std::vector<std::uint8_t> header;
    PutBigEndian(header, static_cast<std::uint32_t>(width));
    PutBigEndian(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0}); // 8 bits, RGBA, deflate, no filter set, no interlace
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", StoredZlib(raw));
    PutChunk(png, "IEND", {});
    return png;
}

namespace {
// A file opened by CreateFile; closed with CloseHandle.
class FileHandle {
public:
    explicit FileHandle(HANDLE handle) : handle_(handle) {}
    ~FileHandle()
    {
        // The guard lets a failed CreateFileW result be wrapped and then returned from without
        // closing anything.
        if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    HANDLE get() const { return handle_; }

private:
    HANDLE handle_;
};
} // namespace

bool WriteFileBytes(const std::wstring& path, const std::vector<std::uint8_t>& bytes)
{
    // WriteFile takes a DWORD count, so more than 0xFFFFFFFF bytes is refused, as is an empty
    // buffer.
    if (bytes.empty() || bytes.size() > 0xFFFFFFFFu) return false;
    // Share mode 0 holds the file exclusively while it is written, and CREATE_ALWAYS truncates a
    // file that already exists.
    const FileHandle file(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.get() == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    const BOOL ok = WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    // A short write counts as failure even when WriteFile itself reports success.
    return ok && written == bytes.size();
}

} // namespace qiro_testkit
