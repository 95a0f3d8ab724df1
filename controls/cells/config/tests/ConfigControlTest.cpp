/*
 * Tests the configuration cell: its parameter table, the helpers for blanked text, text format and
 * bottom-element choice, and the pixels and image-list calls the control produces on a fake
 * resource library. The fixture registers the cell resources and a few named colours. MakeCell
 * builds a fresh control with base colour EQ. Draw runs Initialise before drawing, so image lists
 * added to the library before Draw are the ones the control fetches.
 */
#include "ConfigCell.h"
#include "QiroConfigControl.h"

#include "qiro/ColourMath.h"
#include "qiro/cells/KnobCellPainting.h"
#include "qiro_knob_testing/KnobCellTesting.h"
#include "qiro_testkit/IdTable.h"
#include "qiro_testkit/ParameterTable.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using namespace qiro_knob_testing;
using qiro_testkit::ExpectParameterTable;
using qiro_testkit::IdRange;
using qiro::cells::BottomElement;
using qiro::cells::BottomElementOf;
using qiro::cells::ConfigCellId;
using qiro::cells::ConfigCellParameters;

// These colours are registered under the names in the trailing comments, so pixel checks can
// compare against known values.
constexpr COLORREF kDark = RGB(0x10, 0x30, 0x60);           // "EQ Dark"
constexpr COLORREF kSettingOn = RGB(0xE0, 0x40, 0x40);      // "SETTING Indication"
constexpr COLORREF kSettingOff = RGB(0x60, 0x60, 0x70);     // "SETTING Bright"
// The same rectangle as the cell's value-box fill, so counts inside it cover just the box.
constexpr RECT kBoxArea{6, 21, 95, 50};

TEST(ConfigCellParameters, TableTakesIdsOneToTwentyEight)
{
    ConfigCellParameters p;
    // Ids 1 to 28 are accepted and the listed ids take strings; the third list is empty here,
    // where the frequency tests list id 7, their frequency in hertz.
    ExpectParameterTable([&](std::int16_t id, const qiro::ValueCell& cell) { return SetConfigParameter(p, id, cell); },
                         {IdRange(1, 28), {2, 5, 7, 8, 10, 11, 14, 16, 17, 19, 20, 22, 23, 26, 27}, {}});
}

// Written from the cell's parameter table.
TEST(ConfigCellParameters, IdsReachTheirMembers)
{
    using P = ConfigCellParameters;
    // Each integer sample is 100 plus its id, so an id that wrote into another id's member would
    // show up as a wrong number.
    qiro_testkit::ExpectIdsReachTheirMembers<P>(
        {
            {1, 101, &P::stripIndex},
            {3, 103, &P::enabled},
            {4, 104, &P::switchState},
            {2, L"EQ", &P::baseColour},
            {9, 109, &P::spare9},
            {5, L"Value", &P::valueText},
            {6, 106, &P::locked},
            {12, 112, &P::descriptionCopyMark},
            {13, 113, &P::descriptionIsolationMark},
            {7, L"GAIN", &P::description},
            {8, L"Sub", &P::subDescription},
            {10, L"_", &P::blankedCharacters},
            {11, L"Knob", &P::knobDescription},
            {14, L"Value Font", &P::fontName},
            {15, 115, &P::settingKey},
            {18, 118, &P::boxImages},
            {16, L"Box Off", &P::boxListOff},
            {17, L"Box On", &P::boxListOn},
            {21, 121, &P::backgroundImages},
            {20, L"First", &P::backgroundListActive},
            {19, L"Second", &P::backgroundListInactive},
            {24, 124, &P::switchAsImage},
            {22, L"Switch Off", &P::switchListOff},
            {23, L"Switch On", &P::switchListOn},
            {25, 125, &P::plainBoxImages},
            {26, L"Colour Off", &P::textColourOff},
            {27, L"Colour On", &P::textColourOn},
            {28, 128, &P::useTextColours},
        },
        qiro::cells::SetConfigParameter);
}

TEST(ConfigCell, BlankedTextAndFormat)
{
    using qiro::cells::BlankedText;
    using qiro::cells::ConfigTextFormat;
    // Each character in the blank set becomes a space and several characters may be given; an
    // empty set or an empty text passes through unchanged.
    EXPECT_EQ(BlankedText(L"CH_01_A", L"_"), L"CH 01 A");
    EXPECT_EQ(BlankedText(L"A-B_C", L"_-"), L"A B C");
    EXPECT_EQ(BlankedText(L"ABC", L""), L"ABC");
    EXPECT_EQ(BlankedText(L"", L"_"), L"");
    const UINT line = DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
    // Without blanks, a fitting text is centred and an overlong one is left-aligned with an end
    // ellipsis; with blanks, the text is always left-aligned, with a word ellipsis when it does
    // not fit.
    EXPECT_EQ(ConfigTextFormat(false, true), line | DT_CENTER);
    EXPECT_EQ(ConfigTextFormat(false, false), line | DT_LEFT | DT_END_ELLIPSIS);
    EXPECT_EQ(ConfigTextFormat(true, true), line | DT_LEFT);
    EXPECT_EQ(ConfigTextFormat(true, false), line | DT_LEFT | DT_WORD_ELLIPSIS);
}

TEST(ConfigCell, BottomElementPriority)
{
    const struct {
        int locked, settingKey, switchAsImage;
        BottomElement element;
    } cases[] = {
        {1, 1, 1, BottomElement::LockImage},  {1, 0, 0, BottomElement::LockImage},
        {2, 1, 0, BottomElement::SettingKey}, {0, -1, 0, BottomElement::SettingKey},
        {0, 1, 1, BottomElement::SwitchImage}, {0, 0, 3, BottomElement::SwitchImage},
        {0, 0, 0, BottomElement::LockGlyph},  {-1, 0, 0, BottomElement::LockGlyph},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BottomElementOf(c.locked, c.settingKey, c.switchAsImage), c.element)
            << c.locked << "," << c.settingKey << "," << c.switchAsImage;
    }
}

class ConfigControlTest : public testing::Test {
protected:
    ConfigControlTest()
    {
        AddCellResources(library);
        library.setColour(L"EQ Dark", kDark);
        library.setColour(L"SETTING Indication", kSettingOn);
        library.setColour(L"SETTING Bright", kSettingOff);
        library.setFont(L"Textcontrol Text", L"Liberation Sans", 14, true);
        library.setFont(L"Knob Description", L"Liberation Sans", 10);
    }

    // An enabled value of 0 is not sent at all, which leaves the parameters' default; each call
    // replaces the previous cell.
    QiroConfigControl& MakeCell(int enabled = 1)
    {
        cell = std::make_unique<QiroConfigControl>(&library);
        EXPECT_TRUE(cell->SetValue(ConfigCellId::BaseColourName, L"EQ"));
        if (enabled != 0) {
            EXPECT_TRUE(cell->SetValue(ConfigCellId::Enabled, enabled));
        }
        return *cell;
    }

    std::unique_ptr<qiro_testkit::Canvas> Draw()
    {
        // Initialise runs on every draw, so lists added to the library before Draw are fetched by
        // it.
        cell->Initialise(kWidth, kHeight);
        return DrawCell(*cell);
    }

    qiro_testkit::FakeResourceLibrary library;
    std::unique_ptr<QiroConfigControl> cell;
};

TEST_F(ConfigControlTest, DefaultsDrawOnlyTheGreyBackground)
{
    MakeCell(0);
    // With defaults and no Enabled value set, every pixel of the paint area, which is one pixel
    // wider than kWidth, is the greyed bright background.
    EXPECT_EQ(Draw()->count(GreyOf(kBright)), (kWidth + 1) * kHeight);
}

TEST_F(ConfigControlTest, NoStateNoBoxNorBottomElement)
{
    MakeCell();
    // Value text alone draws nothing: without a switch state, Paint stops after the descriptions,
    // so the strip-1 background fills the whole canvas.
    cell->SetValue(ConfigCellId::ValueText, L"ON");
    cell->SetValue(ConfigCellId::StripIndex, 1);
    const auto canvas = Draw();
    EXPECT_EQ(canvas->count(kDark), (kWidth + 1) * kHeight);
}

TEST_F(ConfigControlTest, InvalidTextHidesOnlyTheBox)
{
    MakeCell();
    // State 0 with the value text left unset: the box area shows no indication colour, while the
    // lock glyph, chosen when nothing else is set, still does.
    cell->SetValue(ConfigCellId::SwitchState, 0);
    const auto canvas = Draw();
    EXPECT_EQ(canvas->count(kIndication, kBoxArea), 0);
    EXPECT_GT(canvas->count(kIndication, LockGlyphRect(RECT{0, 0, 101, 82})), 0) << "the lock glyph";
}

TEST_F(ConfigControlTest, BlankedCharactersLeftAlignTheText)
{
    // Each picture uses the on state, so the box is black and the text white; the only difference
    // between pictures is the text and the blank set.
    const auto picture = [this](const wchar_t* text, const wchar_t* blanks) {
        MakeCell();
        cell->SetValue(ConfigCellId::SwitchState, 1);
        cell->SetValue(ConfigCellId::Locked, 1); // the lock image (no list here) keeps the bottom empty
        cell->SetValue(ConfigCellId::ValueText, text);
        cell->SetValue(ConfigCellId::CharactersShownAsBlanks, blanks);
        return Draw();
    };
    const auto blanked = picture(L"A_B", L"_");
    const auto centred = picture(L"A B", L"");
    const auto white = blanked->boundingBox(kWhite);
    const auto centredWhite = centred->boundingBox(kWhite);
    ASSERT_TRUE(white && centredWhite);
    // The blanked text starts near the box's left edge and the centred one starts well inside it,
    // yet both have the same width, so only the alignment changed.
    EXPECT_LT(white->left, 12) << "left aligned";
    EXPECT_GT(centredWhite->left, 30) << "centred";
    EXPECT_EQ(white->right - white->left, centredWhite->right - centredWhite->left) << "the same text shown";
}

TEST_F(ConfigControlTest, InactiveGreysTheGlyphButNotTheBox)
{
    for (int enabled : {1, 0}) {
        MakeCell(enabled);
        cell->SetValue(ConfigCellId::SwitchState, 0);
        cell->SetValue(ConfigCellId::ValueText, L"OFF");
        const auto canvas = Draw();
        // Pixel (8, 23) lies inside the box, which keeps the plain indication colour whether or
        // not the cell is enabled; only the glyph is greyed.
        EXPECT_EQ(canvas->pixel(8, 23), kIndication) << "the off box in the indication colour " << enabled;
        const RECT glyph = LockGlyphRect(RECT{0, 0, 101, 82});
        EXPECT_EQ(canvas->count(kIndication, glyph) > 0, enabled == 1) << enabled;
        EXPECT_EQ(canvas->count(GreyOf(kIndication), glyph) > 0, enabled == 0) << enabled;
    }
}

TEST_F(ConfigControlTest, OnBoxIsBlackWithReadableText)
{
    MakeCell();
    cell->SetValue(ConfigCellId::SwitchState, 1);
    cell->SetValue(ConfigCellId::ValueText, L"ON");
    const auto canvas = Draw();
    // The on box is filled black, and its contrast text comes out white.
    EXPECT_EQ(canvas->pixel(8, 23), kBlack);
    EXPECT_GT(canvas->count(kWhite, kBoxArea), 0);
}

TEST_F(ConfigControlTest, SettingKeyActiveOnlyWhileOn)
{
    for (int state : {1, 0, 2}) {
        MakeCell();
        cell->SetValue(ConfigCellId::SwitchState, state);
        cell->SetValue(ConfigCellId::SettingKey, 1);
        // Only state 1 lights the key face; states 0 and 2 both show the greyed bright colour.
        EXPECT_EQ(Draw()->pixel(5, 65), state == 1 ? kSettingOn : GreyOf(kSettingOff)) << state;
    }
}

TEST_F(ConfigControlTest, LockImageFromTheListInitialiseFetches)
{
    // Registered before MakeCell and Draw, so Initialise finds the list; locked 1 beats the
    // setting key that is also set, giving one plain draw at (15, 70).
    auto& lock = library.addImageList(L"EQ Config Lock", 20, 10, 1);
    MakeCell();
    cell->SetValue(ConfigCellId::SwitchState, 0);
    cell->SetValue(ConfigCellId::Locked, 1);
    cell->SetValue(ConfigCellId::SettingKey, 1);
    Draw();
    ASSERT_EQ(lock.calls().size(), 1u);
    EXPECT_EQ(lock.calls()[0].kind, qiro_testkit::DrawKind::Plain);
    EXPECT_EQ(lock.calls()[0].at.x, 15);
    EXPECT_EQ(lock.calls()[0].at.y, 70);
}

TEST_F(ConfigControlTest, BoxAndSwitchImages)
{
    auto& boxOff = library.addImageList(L"Box Off", 89, 29, 1);
    auto& boxOn = library.addImageList(L"Box On", 89, 29, 1);
    auto& switchOn = library.addImageList(L"Switch On", 39, 15, 1);
    library.setColour(L"Text On", RGB(10, 200, 10));
    // Runs once with images drawn opaque and once alpha-blended; recorded calls are cleared before
    // each draw, so the counts cover that draw only.
    for (int plain : {0, 1}) {
        MakeCell();
        cell->SetValue(ConfigCellId::SwitchState, 1);
        cell->SetValue(ConfigCellId::ValueText, L"ON");
        cell->SetValue(ConfigCellId::BoxImages, 1);
        cell->SetValue(ConfigCellId::BoxImageListOff, L"Box Off");
        cell->SetValue(ConfigCellId::BoxImageListOn, L"Box On");
        cell->SetValue(ConfigCellId::BoxImagesDrawnPlainly, plain);
        cell->SetValue(ConfigCellId::UseTextColourNames, 1);
        cell->SetValue(ConfigCellId::TextColourNameOn, L"Text On");
        cell->SetValue(ConfigCellId::SwitchAsImage, 1);
        cell->SetValue(ConfigCellId::SwitchImageListOn, L"Switch On");
        boxOff.clear();
        boxOn.clear();
        switchOn.clear();
        const auto canvas = Draw();
        EXPECT_TRUE(boxOff.calls().empty());
        ASSERT_EQ(boxOn.calls().size(), 1u);
        // Only the on list is used in the on state, drawn once at the box's top-left (6, 21); the
        // switch image comes from its own on list at y 67.
        EXPECT_EQ(boxOn.calls()[0].kind, plain != 0 ? qiro_testkit::DrawKind::Plain : qiro_testkit::DrawKind::Alpha);
        EXPECT_EQ(boxOn.calls()[0].at.x, 6);
        EXPECT_EQ(boxOn.calls()[0].at.y, 21);
        ASSERT_EQ(switchOn.calls().size(), 1u);
        EXPECT_EQ(switchOn.calls()[0].at.y, 67);
        // The text takes the named on colour instead of the fixed near-white.
        EXPECT_GT(canvas->count(RGB(10, 200, 10), kBoxArea), 0) << "the named text colour";
    }
}

TEST(ConfigControlLibrary, CreateControlMakesTheCell)
{
    // 29 is the first id past the table.
    ExpectCreateControlMakesTheCell({L"QiroConfigControl.dll",
                                     ConfigCellId::BaseColourName,
                                     {ConfigCellId::StripIndex, ConfigCellId::Enabled},
                                     {3, 1},
                                     29});
}

} // namespace
