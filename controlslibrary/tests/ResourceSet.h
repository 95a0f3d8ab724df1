#pragma once

// A resource directory written by a test: the three files and any bitmaps it names.

#include "qiro_test/paths.h"

#include <cstdint>
#include <string>
#include <vector>

namespace controlslibrary_test {

class ResourceSet {
public:
    // Each file starts with one empty container, so Create can load all three.
    ResourceSet();

    const std::wstring& path() const { return folder_.path(); }
    std::wstring file(const std::wstring& name) const { return folder_.file(name); }
    void write(const std::wstring& name, const std::string& bytes) const { folder_.write(name, bytes); }

    // An ImageListLibrary.xml with one list of that bitmap and count, no size given.
    void writeImageList(const std::string& name, const std::string& bitmap, int count) const;

private:
    qiro_test::TemporaryDirectory folder_;
};

// A 32-bit PNG of the pixels (0xAARRGGBB, rows top first).
std::string PngFile(const std::vector<std::uint32_t>& pixels, int width, int height);

} // namespace controlslibrary_test
