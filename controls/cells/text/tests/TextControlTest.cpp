/*
 * Draws the text cell through a fake resource library and checks pixels and image-list calls. The
 * fixture registers the resources, the "EQ Dark" colour and the value font once. MakeCell replaces
 * the cell with one that has default parameters and base colour "EQ". Draw initialises that cell
 * at the test size and paints it onto a fresh canvas. So every test first sets parameters through
 * SetValue and then calls Draw.
 */
#include "QiroTextControl.h"

#include "qiro/ColourMath.h"
#include "qiro_knob_testing/KnobCellTesting.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using namespace qiro_knob_testing;
using qiro::cells::TextCellId;

// The value box these tests expect, 87 by 29 pixels. Box images are drawn at its top-left corner,
// (7, 21).
constexpr RECT kBox{7, 21, 94, 50};
// Registered below as "EQ Dark". Odd strip indices must show it, so it differs from kBright.
constexpr COLORREF kDark = RGB(0x10, 0x30, 0x60); // "EQ Dark"

class TextControlTest : public testing::Test {
protected:
    TextControlTest()
    {
        // Resources are registered before any cell exists, and the base colour names are looked up
        // under them.
        AddCellResources(library);
        library.setColour(L"EQ Dark", kDark);
        library.setFont(L"Textcontrol Text", L"Liberation Sans", 14, true);
    }

    // Each call drops the previous cell, so every loop pass starts from the defaults. Setting the
    // base colour must succeed, or no colour name would resolve.
    QiroTextControl& MakeCell()
    {
        cell = std::make_unique<QiroTextControl>(&library);
        EXPECT_TRUE(cell->SetValue(TextCellId::BaseColourName, L"EQ"));
        return *cell;
    }

    std::unique_ptr<qiro_testkit::Canvas> Draw()
    {
        // Initialise runs on every Draw, after the test has set the parameters.
        cell->Initialise(kWidth, kHeight);
        return DrawCell(*cell);
    }

    // The picture of a cell with a value box: nothing but the background, the black area and the
    // box with the text shown centred in it.
    void ExpectBox(const qiro_testkit::Canvas& canvas, const std::wstring& shown)
    {
        // A bright background, a black box and white text are the only colours allowed.
        ExpectBoxText(canvas, library, kBright, kBox, kBlack, shown, kWhite);
    }

    qiro_testkit::FakeResourceLibrary library;
    std::unique_ptr<QiroTextControl> cell;
};

TEST_F(TextControlTest, DefaultsDrawTheBrightBackgroundAndTheDescriptionOnly)
{
    MakeCell();
    cell->SetValue(TextCellId::Description, L"GAIN");
    // Shows that the switch state alone is not enough: switchShown stays -1, so the picture holds
    // only the description ink.
    cell->SetValue(TextCellId::SwitchState, 1); // a state without the shown flag draws no switch
    ExpectDescriptionInk(*Draw(), library, kBright, L"GAIN");
}

// -1 is odd yet shows Bright, because the header treats it as no strip. -3 is odd and -2 even, so
// negative indices follow parity too.
TEST_F(TextControlTest, StripParityAlwaysPicksTheBackground)
{
    const struct {
        int strip;
        COLORREF colour;
    } cases[] = {{-1, kBright}, {0, kBright}, {1, kDark}, {-3, kDark}, {-2, kBright}};
    for (const auto& c : cases) {
        MakeCell();
        cell->SetValue(TextCellId::StripIndex, c.strip);
        // (50, 5) lies in the background, above the box.
        EXPECT_EQ(Draw()->pixel(50, 5), c.colour) << c.strip;
    }
}

// Only 0 makes the cell inactive. -1 (the default) and 2 are active too.
TEST_F(TextControlTest, InactiveOnlyForEnabledZero)
{
    for (int enabled : {-1, 0, 1, 2}) {
        MakeCell();
        cell->SetValue(TextCellId::Enabled, enabled);
        EXPECT_EQ(Draw()->pixel(50, 5), enabled == 0 ? GreyOf(kBright) : kBright) << enabled;
    }
}

// All three values are set in every case, so the box must pick the one the type names. "A&B" must
// show the ampersand as a letter rather than underline the next one.
TEST_F(TextControlTest, BoxShowsTheValueCentredWithoutPrefixes)
{
    const struct {
        int type;
        const wchar_t* shown;
    } cases[] = {{0, L"-42"}, {1, L"0.5"}, {2, L"A&B"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        MakeCell();
        cell->SetValue(TextCellId::ValueType, c.type);
        cell->SetValue(TextCellId::IntegerValue, -42);
        cell->SetValue(TextCellId::DoubleValue, 0.5);
        cell->SetValue(TextCellId::ValueText, L"A&B");
        const auto canvas = Draw();
        // White pixels prove text was drawn at all, before the exact picture is compared.
        EXPECT_GT(canvas->count(kWhite), 0);
        ExpectBox(*canvas, c.shown);
    }
}

TEST_F(TextControlTest, LongTextEndsInAnEllipsis)
{
    // The expected picture is worked out by measuring with the same font, rather than by
    // hard-coding a cut point.
    const std::wstring text = L"A text far too long for the box";
    MakeCell();
    cell->SetValue(TextCellId::ValueType, 2);
    cell->SetValue(TextCellId::ValueText, text);
    // As many of the first letters as fit in the box with the ellipsis after them.
    const HFONT font = library.GetFont(L"Textcontrol Text");
    qiro_testkit::Canvas measuring(1, 1);
    SelectObject(measuring.dc(), font);
    const auto width = [&measuring](const std::wstring& shown) {
        SIZE size{};
        GetTextExtentPoint32W(measuring.dc(), shown.c_str(), static_cast<int>(shown.size()), &size);
        return static_cast<int>(size.cx);
    };
    const int boxWidth = kBox.right - kBox.left;
    ASSERT_GT(width(text), boxWidth);
    std::wstring kept = text;
    while (!kept.empty() && width(kept + L"...") > boxWidth) kept.pop_back();
    const std::wstring shown = kept + L"...";
    const auto canvas = Draw();
    ExpectBox(*canvas, shown);
    // Where the ellipsis stands there are only its dots: the box is empty above them, where
    // letters of the rest of the text would show.
    const int dotsLeft = (kBox.left + kBox.right - width(shown)) / 2 + width(kept);
    const auto dots = qiro_testkit::GlyphInkBox(
        {L"...", font, RECT{dotsLeft, kBox.top, kBox.right, kBox.bottom}, DT_LEFT | DT_VCENTER, kWhite});
    ASSERT_TRUE(dots.has_value());
    // Runs from the box top to one row above the dots' ink. Letters that were cut off would have
    // ink in this band, but dots do not.
    const RECT aboveTheDots{dotsLeft, kBox.top, kBox.right, dots->top - 1};
    // A count equal to the band's area means every pixel there is black.
    EXPECT_EQ(canvas->count(kBlack, aboveTheDots),
              (aboveTheDots.right - aboveTheDots.left) * (aboveTheDots.bottom - aboveTheDots.top));
}

TEST_F(TextControlTest, ListElementsDrawAsTheirSingleValues)
{
    // Every value and list is set the same way each time, so only the type and the index decide
    // what shows.
    const auto picture = [this](int type, int index) {
        MakeCell();
        cell->SetValue(TextCellId::ValueType, type);
        cell->SetValue(TextCellId::ListIndex, index);
        cell->SetValue(TextCellId::TextList, std::vector<std::wstring>{L"Mic 1", L"Line 2", L"Playback 3"});
        cell->SetValue(TextCellId::IntegerList, std::vector<int>{10, 20});
        cell->SetValue(TextCellId::DoubleList, std::vector<double>{0.25, 1e6});
        cell->SetValue(TextCellId::IntegerValue, 20);
        cell->SetValue(TextCellId::DoubleValue, 1e6);
        cell->SetValue(TextCellId::ValueText, L"Playback 3");
        return Draw();
    };
    // "Playback 3" is texts[2], 20 is integers[1] and 1e6 is doubles[1]. Each list element must
    // look exactly like the single value of the matching type.
    EXPECT_EQ(picture(3, 2)->pixels(), picture(2, 0)->pixels());
    EXPECT_EQ(picture(4, 1)->pixels(), picture(0, 0)->pixels());
    EXPECT_EQ(picture(5, 1)->pixels(), picture(1, 0)->pixels());
    // Outside a list the box stays empty.
    for (int type : {3, 4, 5}) {
        // 3 is past every list (three texts, two integers, two doubles), and -1 is the unset
        // index.
        for (int index : {-1, 3, 1000}) {
            SCOPED_TRACE(testing::Message() << type << " at " << index);
            ExpectBox(*picture(type, index), L"");
        }
    }
}

TEST_F(TextControlTest, EmptyTextListShowsAnEmptyBox)
{
    MakeCell();
    cell->SetValue(TextCellId::ValueType, 3);
    cell->SetValue(TextCellId::ListIndex, 0);
    ExpectBox(*Draw(), L"");
}

// The image lists are the box size, 87 by 29. Enabled -1 and 1 pick the active list and only 0
// picks the inactive one.
TEST_F(TextControlTest, BoxImagesByActivity)
{
    auto& active = library.addImageList(L"Box On", 87, 29, 1);
    auto& inactive = library.addImageList(L"Box Off", 87, 29, 1);
    for (int enabled : {-1, 0, 1}) {
        MakeCell();
        cell->SetValue(TextCellId::Enabled, enabled);
        cell->SetValue(TextCellId::ValueType, 0);
        cell->SetValue(TextCellId::ImagesInsteadOfBox, 1);
        cell->SetValue(TextCellId::ValueBoxImageListActive, L"Box On");
        cell->SetValue(TextCellId::ValueBoxImageListInactive, L"Box Off");
        // Clearing both lists before each Draw makes the call counts cover this picture only.
        active.clear();
        inactive.clear();
        const auto canvas = Draw();
        const auto& used = enabled != 0 ? active : inactive;
        ASSERT_EQ(used.calls().size(), 1u) << enabled;
        EXPECT_EQ(used.calls()[0].kind, qiro_testkit::DrawKind::Alpha);
        EXPECT_EQ(used.calls()[0].index, 0);
        EXPECT_EQ(used.calls()[0].at.x, 7);
        EXPECT_EQ(used.calls()[0].at.y, 21);
        EXPECT_TRUE((enabled != 0 ? inactive : active).calls().empty());
        // With a box image, the black fill is skipped entirely.
        EXPECT_EQ(canvas->count(kBlack, kBox), 0) << "no fill under the box image";
    }
}

// -1 is left unset, so the default is tested too. Only exactly 1 draws the key in colour; 0 and 2
// are grey.
TEST_F(TextControlTest, KeyGreyUntilKeyActiveIsOne)
{
    for (int keyActive : {-1, 0, 1, 2}) {
        MakeCell();
        cell->SetValue(TextCellId::SwitchShown, 1);
        cell->SetValue(TextCellId::SwitchState, 1);
        cell->SetValue(TextCellId::SwitchOnLabel, L"ON");
        if (keyActive != -1) cell->SetValue(TextCellId::KeyActive, keyActive);
        // (5, 65) lies in the key's indication colour area.
        EXPECT_EQ(Draw()->pixel(5, 65), keyActive == 1 ? kIndication : GreyOf(kIndication)) << keyActive;
    }
}

// The switch shows only when switchShown is exactly 1. Then state 0 picks the off image, -1 picks
// none, and any other value (1 or 5) picks the on image.
TEST_F(TextControlTest, SwitchImagesOnForEveryStateButZero)
{
    auto& on = library.addImageList(L"Switch On", 39, 15, 1);
    auto& off = library.addImageList(L"Switch Off", 39, 15, 1);
    const struct {
        int shown, state;
        int expected; // 1 on, 0 off, -1 none
    } cases[] = {{1, 1, 1}, {1, 5, 1}, {1, 0, 0}, {1, -1, -1}, {0, 1, -1}, {-1, 0, -1}, {2, 1, -1}};
    for (const auto& c : cases) {
        MakeCell();
        cell->SetValue(TextCellId::SwitchShown, c.shown);
        cell->SetValue(TextCellId::SwitchState, c.state);
        cell->SetValue(TextCellId::SwitchAsImage, 1);
        cell->SetValue(TextCellId::SwitchOnImageList, L"Switch On");
        cell->SetValue(TextCellId::SwitchOffImageList, L"Switch Off");
        // The labels are set to the other list's name. If a label were used as an image-list name,
        // the wrong list would get the call.
        cell->SetValue(TextCellId::SwitchOnLabel, L"Switch Off"); // the key labels are not the image lists
        cell->SetValue(TextCellId::SwitchOffLabel, L"Switch On");
        on.clear();
        off.clear();
        Draw();
        EXPECT_EQ(on.calls().size(), c.expected == 1 ? 1u : 0u) << c.shown << "," << c.state;
        EXPECT_EQ(off.calls().size(), c.expected == 0 ? 1u : 0u) << c.shown << "," << c.state;
        for (const auto* list : {&on, &off}) {
            for (const auto& call : list->calls()) {
                EXPECT_EQ(call.index, 0);
                // Both lists draw image 0 at (3, 67), so only the choice of list depends on the
                // state.
                EXPECT_EQ(call.at.x, 3);
                EXPECT_EQ(call.at.y, 67);
            }
        }
    }
}

TEST(TextControlLibrary, CreateControlMakesTheCell)
{
    // 31 is the first id past the table.
    ExpectCreateControlMakesTheCell({L"QiroTextControl.dll",
                                     TextCellId::BaseColourName,
                                     {TextCellId::StripIndex, TextCellId::Enabled},
                                     {3, 1},
                                     31});
}

} // namespace
