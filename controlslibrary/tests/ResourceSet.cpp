/*
 * Builds a throwaway resource directory for tests. The constructor writes an empty container into
 * each of the three files, so a set loads as it stands, and later writes replace whole files.
 * PngFile turns pixels into bytes that write stores as a bitmap.
 */
#include "ResourceSet.h"

#include "qiro_testkit/PngWriter.h"

namespace controlslibrary_test {

ResourceSet::ResourceSet()
{
    write(L"ImageListLibrary.xml", "<ImageLists/>");
    write(L"Palette.xml", "<Colours/>");
    write(L"Fonts.xml", "<Fonts/>");
}

void ResourceSet::writeImageList(const std::string& name, const std::string& bitmap, int count) const
{
    // Replaces the whole file with a single list; name and bitmap go in as raw text, so they must
    // already be valid XML.
    write(L"ImageListLibrary.xml", "<ImageLists><ImageList><Name>" + name +
                                       "</Name><Bitmap>" + bitmap + "</Bitmap><ImageCount>" +
                                       std::to_string(count) + "</ImageCount></ImageList></ImageLists>");
}

std::string PngFile(const std::vector<std::uint32_t>& pixels, int width, int height)
{
    const auto bytes = qiro_testkit::EncodePng(pixels, width, height, false);
    return std::string(bytes.begin(), bytes.end());
}

} // namespace controlslibrary_test
