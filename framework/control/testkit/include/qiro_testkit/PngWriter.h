#pragma once

// A small PNG encoder (8-bit RGBA, no filtering, stored deflate blocks) so any test or tool
// picture can be looked at. The encoder is pure; only WriteFileBytes touches the file system.

#include <cstdint>
#include <string>
#include <vector>

namespace qiro_testkit {

// pixels: width x height 32-bit values 0xAARRGGBB (the memory layout of a 32-bit DIB), rows top
// first. opaque: write every pixel with alpha 255 (GDI leaves alpha 0 in most DIB pixels).
std::vector<std::uint8_t> EncodePng(const std::vector<std::uint32_t>& pixels, int width, int height, bool opaque);

std::uint32_t Crc32(const std::uint8_t* data, size_t size, std::uint32_t crc = 0);
std::uint32_t Adler32(const std::uint8_t* data, size_t size);

// Writes the bytes to a file; false when the file cannot be written.
bool WriteFileBytes(const std::wstring& path, const std::vector<std::uint8_t>& bytes);

} // namespace qiro_testkit
