// The three resource files as people write them: indented, and with the wrong root element.

#include "ResourceSet.h"
#include "controlslibrary/ControlsLibrary.h"
#include "qiro_testkit/Canvas.h"

#include <gtest/gtest.h>

namespace controlslibrary {
namespace {

using controlslibrary_test::PngFile;
using controlslibrary_test::ResourceSet;

// Names and numbers are wrapped in newlines, blanks and a tab, and one name keeps two blanks
// between its words.
const char* const indentedPalette = R"(<?xml version="1.0" encoding="utf-8"?>
<Colours>
  <Colour>
    <Name>
      White
    </Name>
    <Red>
      255
    </Red>
    <Green>	255	</Green>
    <Blue>255</Blue>
  </Colour>
  <Colour>
    <Name>  Field  Bright
</Name>
    <Red> 1 </Red>
    <Green> 2 </Green>
    <Blue> 3 </Blue>
  </Colour>
</Colours>
)";

// A negative size is passed through as a negative font height, and Bold 1 gives FW_BOLD.
const char* const indentedFonts = R"(<Fonts>
  <Font>
    <Name>
      Value
    </Name>
    <FontName>
      DejaVu Sans
    </FontName>
    <Size>
      -15
    </Size>
    <Bold>
      1
    </Bold>
  </Font>
</Fonts>
)";

// No width or height is given, so the 20 x 10 strip split into 2 images gives 10 x 10 images.
const char* const indentedLists = R"(<ImageLists>
  <ImageList>
    <Name>
      Demo Strip
    </Name>
    <Bitmap>
      strip.png
    </Bitmap>
    <ImageCount>
      2
    </ImageCount>
  </ImageList>
</ImageLists>
)";

TEST(IndentedFiles, NamesAndValuesMatchWithoutTheirSurroundingWhiteSpace)
{
    ResourceSet set;
    set.write(L"Palette.xml", indentedPalette);
    set.write(L"Fonts.xml", indentedFonts);
    set.write(L"ImageListLibrary.xml", indentedLists);
    set.write(L"strip.png", PngFile(std::vector<std::uint32_t>(20 * 10, 0xFF336699u), 20, 10));
    // Any report line fails the test, because indented files must load without complaint.
    ControlsLibrary library([](const std::wstring& line) { ADD_FAILURE() << testing::PrintToString(line); });
    ASSERT_TRUE(library.Create(set.path(), L"Ky6"));

    EXPECT_TRUE(library.HasColour(L"White"));
    EXPECT_EQ(library.GetColor(L"White"), RGB(255, 255, 255));
    EXPECT_EQ(library.GetColor(L"Field  Bright"), RGB(1, 2, 3)); // the blanks inside stay
    EXPECT_FALSE(library.HasColour(L"Field Bright"));

    ASSERT_TRUE(library.HasFont(L"Value"));
    LOGFONTW font{};
    ASSERT_NE(GetObjectW(library.GetFont(L"Value"), sizeof font, &font), 0);
    EXPECT_STREQ(font.lfFaceName, L"DejaVu Sans");
    EXPECT_EQ(font.lfHeight, -15);
    EXPECT_EQ(font.lfWeight, FW_BOLD);

    qiro::ImageList* list = library.GetImageList(L"Demo Strip");
    ASSERT_NE(list, nullptr);
    // 20 pixels of width divided by the count of 2.
    EXPECT_EQ(list->GetImageWidth(), 10);
    qiro_testkit::Canvas canvas(10, 10);
    // Image 1 is the right half of the strip; all 100 pixels must take its opaque colour.
    list->DrawImage(canvas.dc(), 1, POINT{0, 0}, 0);
    EXPECT_EQ(canvas.count(RGB(0x33, 0x66, 0x99)), 100);
}

TEST(WrongRoot, TheFileLoadsEmptyAndIsReportedByName)
{
    // "imagelists" differs from the expected container only in case, so the root name is compared
    // case-sensitively.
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
        // A valid palette comes first; in the Palette.xml case it is overwritten, so "White" must
        // still be absent.
        set.write(L"Palette.xml", "<Colours><Colour><Name>Kept</Name><Red>1</Red><Green>1</Green><Blue>1</Blue></Colour></Colours>");
        set.write(c.file, c.text);
        std::vector<std::wstring> lines;
        ControlsLibrary library([&lines](const std::wstring& line) { lines.push_back(line); });
        // As a path that selects nothing: the file counts as read, the next one is read too.
        EXPECT_TRUE(library.Create(set.path(), L"Ky6"));
        EXPECT_FALSE(library.HasColour(L"White"));
        // Exactly one report line, naming the file, the root found and the container expected.
        EXPECT_EQ(lines, std::vector<std::wstring>{set.file(c.file) + L": the root element is <" + c.root + L">, not <" +
                                                   c.container + L">; no entries read"});
    }
}

} // namespace
} // namespace controlslibrary
