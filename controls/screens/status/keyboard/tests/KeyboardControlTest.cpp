/*
 * Builds the keyboard control on a FakeResourceLibrary that holds every colour and image list the
 * control names, then draws it onto an 800 by 300 Canvas. Two kinds of check follow: where images
 * went, through the calls each fake list records, and which colours showed, through pixel counts
 * in given rectangles. Places reads all recorded calls of one list, so a test that draws more than
 * once clears the lists with ClearCalls between draws.
 */
#include "QiroKeyboardControl.h"

#include "qiro_testkit/Canvas.h"
#include "qiro_testkit/DrawOnCanvas.h"
#include "qiro_testkit/FakeResourceLibrary.h"
#include "qiro_testkit/ParameterTable.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Id = qiro::screens::KeyboardId;
using namespace qiro::screens;
using qiro_testkit::Canvas;
using qiro_testkit::FakeResourceLibrary;

// 800 by 300 covers the whole key grid, whose right and bottom edges reach x 799 and y 299.
constexpr int kWidth = 800;
constexpr int kHeight = 300;
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
// This red differs from every other colour used, so red pixels can only come from the short
// label's tail.
constexpr COLORREF kRed = RGB(220, 30, 30);
constexpr COLORREF kGrey120 = RGB(120, 120, 120);
constexpr COLORREF kGrey170 = RGB(170, 170, 170);
// Must equal the control's kCaptionColour, the caption colour of keys that are not pressed.
constexpr COLORREF kCaption = RGB(0x2D, 0x2D, 0x2D);

// Builds the same names as the control's swatch lists, with DFLT for swatch 0.
std::wstring Swatch(int k, const wchar_t* state)
{
    return std::wstring(L"SCREEN KEYB Setup Colour ") + (k == 0 ? std::wstring(L"DFLT") : std::to_wstring(k)) + L" " + state;
}

// A library holding every list the keyboard asks for.
std::unique_ptr<FakeResourceLibrary> MakeLibrary()
{
    auto library = std::make_unique<FakeResourceLibrary>();
    library->setColour(L"Black", kBlack);
    library->setColour(L"White", kWhite);
    library->setColour(L"Red", kRed);
    library->setColour(L"Grey 120", kGrey120);
    library->setColour(L"Grey 170", kGrey170);
    library->addImageList(L"SCREEN KEYB Setup Title Bar", 750, 45, 1);
    library->addImageList(L"SCREEN KEYB Setup Exit Button", 50, 50, 1);
    // Field images 88 and 150 wide match the short and long field widths that LayOutKeyboardFields
    // uses.
    library->addImageList(L"SCREEN KEYB Setup Label Deselect", 88, 30, 1);
    library->addImageList(L"SCREEN KEYB Setup Label Select", 88, 30, 1);
    library->addImageList(L"SCREEN KEYB Setup Long Label Deselect", 150, 30, 1);
    for (int k = 0; k < 6; ++k) {
        library->addImageList(Swatch(k, L"Deselect"), 48, 45, 1);
        library->addImageList(Swatch(k, L"Select"), 48, 45, 1);
    }
    for (KeySize size : kKeySizes) {
        // Tiny images, so the captions stand on the page's grey.
        library->addImageList(KeyImageListName(size, false), 4, 4, 1);
        library->addImageList(KeyImageListName(size, true), 4, 4, 1);
    }
    return library;
}

class KeyboardControlTest : public testing::Test {
protected:
    // library is declared before control, so the members are destroyed in reverse order and the
    // control goes before the library it borrows from.
    KeyboardControlTest() : library(MakeLibrary()), control(std::make_unique<QiroKeyboardControl>(library.get()))
    {
        control->Initialise(kWidth, kHeight);
    }

    std::unique_ptr<Canvas> Draw()
    {
        return qiro_testkit::DrawOnCanvas(*control, kWidth, kHeight);
    }

    // The point of every draw call the named list has recorded, in the order calls() holds them.
    std::vector<POINT> Places(const std::wstring& list)
    {
        std::vector<POINT> places;
        for (const auto& call : library->imageList(list)->calls()) places.push_back(call.at);
        return places;
    }

    // Only the swatch and key lists are cleared, so tests that read the field or title bar lists
    // draw once.
    void ClearCalls()
    {
        for (int k = 0; k < 6; ++k) {
            library->imageList(Swatch(k, L"Deselect"))->clear();
            library->imageList(Swatch(k, L"Select"))->clear();
        }
        for (KeySize size : kKeySizes) {
            library->imageList(KeyImageListName(size, false))->clear();
            library->imageList(KeyImageListName(size, true))->clear();
        }
    }

    std::unique_ptr<FakeResourceLibrary> library;
    std::unique_ptr<QiroKeyboardControl> control;
};

TEST_F(KeyboardControlTest, TakesExactlyTheIdsAndKindsOfItsTable)
{
    qiro_testkit::ParameterTable table;
    // The accepted ranges must match the ids SetKeyboardParameter handles, so 6 and 15 to 19 are
    // refused.
    table.accepted = qiro_testkit::IdRanges({{1, 5}, {7, 14}, {20, 22}});
    table.stringIds = {4, 5, 9, 10, 13, 14};
    table.intVectorIds = {8};
    table.stringVectorIds = {20, 21, 22};
    qiro_testkit::ExpectParameterTable(qiro_testkit::ControlSetter(*control), table);
}

// Names are recorded in fetch order; comparing again after a Draw shows that painting fetches
// nothing new.
TEST_F(KeyboardControlTest, FetchesItsResourcesOnceKeyImagesLast)
{
    const std::vector<std::wstring> colours{L"Black", L"White", L"Red", L"Grey 90", L"Grey 120", L"Grey 140", L"Grey 170",
                                           L"Field Bright"}; // the last from Initialise
    EXPECT_EQ(library->colourNames(), colours);
    EXPECT_EQ(library->fontNames(), std::vector<std::wstring>{L"KeyboardControl"});
    std::vector<std::wstring> lists{L"SCREEN KEYB Setup Title Bar", L"SCREEN KEYB Setup Exit Button",
                                    L"SCREEN KEYB Setup Label Deselect", L"SCREEN KEYB Setup Label Select",
                                    L"SCREEN KEYB Setup Long Label Deselect"};
    for (int k = 0; k < 6; ++k) lists.push_back(Swatch(k, L"Deselect"));
    for (int k = 0; k < 6; ++k) lists.push_back(Swatch(k, L"Select"));
    for (KeySize size : kKeySizes) {
        lists.push_back(KeyImageListName(size, false));
        lists.push_back(KeyImageListName(size, true));
    }
    EXPECT_EQ(library->imageListNames(), lists);
    Draw();
    EXPECT_EQ(library->imageListNames(), lists);
}

TEST_F(KeyboardControlTest, EveryKeyDrawnAtItsCorner)
{
    Draw();
    // 49 keys of 50 by 50: 13 in each of the first three rows and 10 in the fourth, with key 0 at
    // (1, 51).
    const auto small = Places(KeyImageListName(KeySize::Size50x50, false));
    ASSERT_EQ(small.size(), 13u + 13u + 13u + 10u);
    EXPECT_EQ(small[0].x, 1);
    EXPECT_EQ(small[0].y, 51);
    // The single tall key is key 27, spanning rows two and three at x 726.
    const auto tall = Places(KeyImageListName(KeySize::Size75x100, false));
    ASSERT_EQ(tall.size(), 1u);
    EXPECT_EQ(tall[0].x, 726);
    EXPECT_EQ(tall[0].y, 101);
    // Keys 53, 54, 56 and 57 are the 75 by 50 keys.
    EXPECT_EQ(Places(KeyImageListName(KeySize::Size75x50, false)).size(), 4u);
    EXPECT_EQ(Places(KeyImageListName(KeySize::RightArrow, false)).size(), 1u);
}

TEST_F(KeyboardControlTest, CapsKeyPressedByIdTwoOnly)
{
    // Key 28 is the caps key at (1, 151); its own pressed entry must not light it.
    std::vector<int> pressed(60, 0);
    pressed[28] = 1;
    control->SetValue(Id::PressedKeys, pressed);
    Draw();
    for (const POINT& at : Places(KeyImageListName(KeySize::Size50x50, true))) EXPECT_FALSE(at.x == 1 && at.y == 151);
    ClearCalls();
    control->SetValue(Id::PressedKeys, std::vector<int>(60, 0));
    // With every pressed entry 0, the caps flag alone must give exactly one pressed 50 by 50
    // image, at the caps key.
    control->SetValue(Id::CapsPressed, 1);
    Draw();
    const auto lit = Places(KeyImageListName(KeySize::Size50x50, true));
    ASSERT_EQ(lit.size(), 1u);
    EXPECT_EQ(lit[0].x, 1);
    EXPECT_EQ(lit[0].y, 151);
}

TEST_F(KeyboardControlTest, SwatchOfIdThirteen)
{
    control->SetValue(Id::ShowColourRow, std::wstring(L"yes"));
    // Each pair is swatch text and the expected selected swatch. Empty and non-numeric text read
    // as 0 and select swatch 0. The texts 7 and -1 select none, and -1 is used because no k in the
    // loop reaches it.
    const std::pair<std::wstring, int> cases[] = {{L"3", 3}, {L"", 0}, {L"abc", 0}, {L"7", -1}, {L"-1", -1}};
    for (const auto& [text, selected] : cases) {
        ClearCalls();
        control->SetValue(Id::SelectedSwatch, text);
        Draw();
        for (int k = 0; k < 6; ++k) {
            const auto select = Places(Swatch(k, L"Select"));
            const auto deselect = Places(Swatch(k, L"Deselect"));
            EXPECT_EQ(select.size(), k == selected ? 1u : 0u) << text << " " << k;
            EXPECT_EQ(deselect.size(), k == selected ? 0u : 1u) << text << " " << k;
            // Whichever list was drawn, the swatch sits at x 426 + 50 k.
            const auto& drawn = k == selected ? select : deselect;
            if (!drawn.empty()) {
                EXPECT_EQ(drawn[0].x, 426 + 50 * k);
            }
        }
    }
    ClearCalls();
    // An empty colour row text hides the whole row.
    control->SetValue(Id::ShowColourRow, std::wstring());
    Draw();
    for (int k = 0; k < 6; ++k) EXPECT_TRUE(Places(Swatch(k, L"Deselect")).empty());
}

TEST_F(KeyboardControlTest, CaptionsOfTheLevelInBlackWhenPressed)
{
    // Different letters for levels 0 and 1, so switching level changes the caption pixels of key
    // 1.
    control->SetValue(Id::CaptionsLevel0, std::vector<std::wstring>(58, L"M"));
    control->SetValue(Id::CaptionsLevel1, std::vector<std::wstring>(58, L"W"));
    std::vector<int> pressed(60, 0);
    pressed[0] = 1;
    control->SetValue(Id::PressedKeys, pressed);
    auto canvas = Draw();
    // Rectangles of keys 0 and 1 as KeyboardKeysTest lists them.
    const RECT key0{1, 51, 49, 99};
    const RECT key1{51, 51, 99, 99};
    // Key 0 is pressed, so its caption is black and it has no caption-colour pixels.
    EXPECT_GT(canvas->count(kBlack, key0), 0);
    EXPECT_EQ(canvas->count(kCaption, key0), 0);
    EXPECT_GT(canvas->count(kCaption, key1), 0);
    const int levelZero = canvas->count(kCaption, key1);
    control->SetValue(Id::ModifierLevel, 1);
    canvas = Draw();
    EXPECT_NE(canvas->count(kCaption, key1), levelZero);
    // A level outside 0 to 2 draws no captions.
    control->SetValue(Id::ModifierLevel, 5);
    canvas = Draw();
    EXPECT_EQ(canvas->count(kCaption, key1), 0);
    // The tiny key images leave the caption as the only source of black in key 0, so zero black
    // means no caption.
    EXPECT_EQ(canvas->count(kBlack, key0), 0);
}

TEST_F(KeyboardControlTest, ActiveShortLabelShowsItsTailInRedAndTheCursor)
{
    // A short caption makes the short field appear; both select flags at 0 then let the cursor
    // show.
    control->SetValue(Id::LongLabelCaption, std::wstring(L"Long"));
    control->SetValue(Id::ShortLabelCaption, std::wstring(L"Short"));
    control->SetValue(Id::ShortLabelText, std::wstring(L"ABCDEFGH"));
    control->SetValue(Id::ActiveLabel, 1);
    control->SetValue(Id::LongLabelSelected, 0);
    control->SetValue(Id::ShortLabelSelected, 0);
    // Eight characters leave two past the sixth for the red tail, and cursor 8 is the end of the
    // text.
    control->SetValue(Id::CursorIndex, 8);
    auto canvas = Draw();
    // Writes the drawing out as a picture for viewing; this test checks nothing against it.
    canvas->writePng(qiro_testkit::PicturePath(L"keyboard-short-label"));
    // A strip across both fields from y 10 to 40, the rows their text boxes cover.
    const RECT fields{0, 10, 750, 40};
    EXPECT_GT(canvas->count(kRed, fields), 0);
    EXPECT_GT(canvas->count(kGrey170, fields), 0);
    // Selected as a whole: no cursor.
    control->SetValue(Id::ShortLabelSelected, 1);
    canvas = Draw();
    EXPECT_EQ(canvas->count(kGrey170, fields), 0);
    // The red tail stays when the label is selected as a whole; only the cursor goes.
    EXPECT_GT(canvas->count(kRed, fields), 0);
}

TEST_F(KeyboardControlTest, NoShortFieldWithoutItsCaption)
{
    // The short caption is empty by default, so only the long field is drawn, with the long
    // deselect image.
    Draw();
    EXPECT_TRUE(Places(L"SCREEN KEYB Setup Label Select").empty());
    EXPECT_TRUE(Places(L"SCREEN KEYB Setup Label Deselect").empty());
    const auto longField = Places(L"SCREEN KEYB Setup Long Label Deselect");
    ASSERT_EQ(longField.size(), 1u);
    // An empty long caption measures 0, so the long field starts at 0 + 21.
    EXPECT_EQ(longField[0].x, 21);
    EXPECT_EQ(longField[0].y, 10);
}

TEST(KeyboardControlLibraries, EachControlDrawsItsOwnLibrarysKeyImages)
{
    auto first = MakeLibrary();
    auto firstControl = std::make_unique<QiroKeyboardControl>(first.get());
    firstControl.reset();
    // The first library is destroyed with its control before the second library exists, so the
    // second control can only draw through lists from its own library.
    first.reset();
    auto second = MakeLibrary();
    QiroKeyboardControl secondControl(second.get());
    secondControl.Initialise(kWidth, kHeight);
    Canvas canvas(kWidth, kHeight);
    secondControl.Draw(canvas.dc(), kWidth, kHeight, false);
    // All 49 small keys and the left arrow are drawn through the second library's lists.
    EXPECT_EQ(second->imageList(KeyImageListName(KeySize::Size50x50, false))->calls().size(), 49u);
    EXPECT_EQ(second->imageList(KeyImageListName(KeySize::LeftArrow, false))->calls().size(), 1u);
}

} // namespace
