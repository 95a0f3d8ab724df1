// Resource files with the wrong root element.

#include "ResourceSet.h"
#include "controlslibrary/ControlsLibrary.h"

#include <gtest/gtest.h>

namespace controlslibrary {
namespace {

using controlslibrary_test::ResourceSet;

TEST(WrongRoot, TheFileLoadsEmptyAndIsReportedByName)
{
    const struct {
        const wchar_t* file;
        const char* text;
        const wchar_t* root;
        const wchar_t* container;
    } cases[] = {
        {L"Palette.xml", "<Palette><Colour><Name>White</Name><Red>1</Red><Green>1</Green><Blue>1</Blue></Colour></Palette>",
         L"Palette", L"Colours"},
        {L"Fonts.xml", "<Colours/>", L"Colours", L"Fonts"},
        {L"ImageListLibrary.xml", "<imagelists/>", L"imagelists", L"ImageLists"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.file)));
        ResourceSet set;
        set.write(L"Palette.xml", "<Colours><Colour><Name>Kept</Name><Red>1</Red><Green>1</Green><Blue>1</Blue></Colour></Colours>");
        set.write(c.file, c.text);
        std::vector<std::wstring> lines;
        ControlsLibrary library([&lines](const std::wstring& line) { lines.push_back(line); });
        // As a path that selects nothing: the file counts as read, the next one is read too.
        EXPECT_TRUE(library.Create(set.path(), L"Ky6"));
        EXPECT_FALSE(library.HasColour(L"White"));
        EXPECT_EQ(lines, std::vector<std::wstring>{set.file(c.file) + L": the root element is <" + c.root + L">, not <" +
                                                   c.container + L">; no entries read"});
    }
}

} // namespace
} // namespace controlslibrary
