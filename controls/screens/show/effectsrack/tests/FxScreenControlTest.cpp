/*
 * Drives the effects rack control end to end through the test kit. Values are set through the
 * control's SetValue and the control paints onto a canvas. Results are read back as pixel colours
 * and as the calls each recording image list logged. The fixture registers the colours and image
 * lists under the names the control asks for, so drawn colours are known exact values. The last
 * test loads the built library and paints with an empty resource library.
 */
#include "QiroFxScreenControl.h"

#include "qiro_testkit/Canvas.h"
#include "qiro_testkit/DrawOnCanvas.h"
#include "qiro_testkit/FakeResourceLibrary.h"
#include "qiro_testkit/LoadedControl.h"
#include "qiro_testkit/ParameterTable.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using qiro_testkit::Canvas;
using qiro_testkit::DrawKind;
using qiro_testkit::FakeResourceLibrary;
using qiro_testkit::RecordingImageList;
using Id = qiro::effects::EffectsRackId;

constexpr int kWidth = 800;
constexpr int kHeight = 200;
// These are uncommon colour values, so counting one of them on the canvas measures only what was
// drawn in that colour.
constexpr COLORREF kWhite = RGB(0xF8, 0xF8, 0xF0);
constexpr COLORREF kBlack = RGB(0x01, 0x02, 0x03);
constexpr COLORREF kBox = RGB(0xEB, 0xA5, 0x28);

class FxScreenControlTest : public testing::Test {
protected:
    FxScreenControlTest()
    {
        library.setColour(L"White", kWhite);
        library.setColour(L"Black", kBlack);
        library.setColour(L"FX Box", kBox);
        background = &library.addImageList(L"SCREEN MENU Function Background", 800, 240, 1, false);
        selected = &library.addImageList(L"ZEB FX Selected BG", 78, 28, 1);
        menuOn = &library.addImageList(L"SCREEN FX FXType Menu Button ON", 100, 98, 1);
        menuOff = &library.addImageList(L"SCREEN FX FXType Menu Button OFF", 100, 98, 1);
        // This recorder lets the isolation copy test check that no icon is drawn from it.
        icons = &library.addImageList(L"Iso Trim Copy", 16, 16, 4, false);
        // The control is built after every resource is registered, since its constructor fetches
        // the image lists by name.
        control = std::make_unique<QiroFxScreenControl>(&library);
        control->Initialise(kWidth, kHeight);
    }

    std::unique_ptr<Canvas> Draw()
    {
        // Clearing every recorder first means each check sees only the calls of this one paint.
        for (RecordingImageList* list : {background, selected, menuOn, menuOff, icons}) list->clear();
        return qiro_testkit::DrawOnCanvas(*control, kWidth, kHeight);
    }

    // An ASSERT in a void helper ends only the helper, not the test, but a refused value is still
    // reported as a failure.
    void Set(std::int16_t id, int value) { ASSERT_TRUE(control->SetValue(id, value)) << id; }
    void SetText(std::int16_t id, const std::wstring& text) { ASSERT_TRUE(control->SetValue(id, text)) << id; }

    // The x of each call in order, which tells the column each unit was drawn in, 100 pixels
    // apart.
    static std::vector<int> Columns(const RecordingImageList& list)
    {
        std::vector<int> xs;
        for (const auto& call : list.calls()) xs.push_back(static_cast<int>(call.at.x));
        return xs;
    }

    FakeResourceLibrary library;
    RecordingImageList* background;
    RecordingImageList* selected;
    RecordingImageList* menuOn;
    RecordingImageList* menuOff;
    RecordingImageList* icons;
    std::unique_ptr<QiroFxScreenControl> control;
};

TEST_F(FxScreenControlTest, TakesExactlyTheIdsAndKindsOfItsTable)
{
    qiro_testkit::ParameterTable table;
    // Ids 10..17 and 100..107 and 200 are accepted but absent from the string ranges, so they take
    // ints; every other accepted block takes text.
    table.accepted = qiro_testkit::IdRanges({{1, 17}, {20, 27}, {30, 37}, {40, 47}, {50, 57}, {60, 67}, {70, 77},
                                             {80, 87}, {90, 97}, {100, 107}, {200, 200}});
    table.stringIds = qiro_testkit::IdRanges({{1, 9}, {20, 27}, {30, 37}, {40, 47}, {50, 57}, {60, 67}, {70, 77},
                                              {80, 87}, {90, 97}});
    qiro_testkit::ExpectParameterTable(qiro_testkit::ControlSetter(*control), table);
}

TEST_F(FxScreenControlTest, UnitsDrawnFromTheNumberOfUnits)
{
    struct Case {
        int units;
        std::vector<int> columns;
    };
    // Nine units draw only eight columns and a negative count draws none. With no unit selected,
    // every column uses the OFF menu button.
    const Case cases[] = {{0, {}}, {3, {0, 100, 200}}, {9, {0, 100, 200, 300, 400, 500, 600, 700}}, {-4, {}}};
    for (const Case& c : cases) {
        Set(Id::NumberOfUnits, c.units);
        const auto canvas = Draw();
        ASSERT_EQ(background->calls().size(), 1u);
        EXPECT_EQ(background->calls()[0].kind, DrawKind::Plain);
        EXPECT_EQ(background->calls()[0].at.x, 0);
        EXPECT_EQ(background->calls()[0].at.y, 0);
        EXPECT_EQ(Columns(*menuOff), c.columns) << c.units;
        EXPECT_TRUE(menuOn->calls().empty());
        if (c.columns.empty()) {
            // With no column drawn, no white title or marker and no black type name reaches the
            // canvas.
            EXPECT_EQ(canvas->count(kWhite), 0) << "only the background";
            EXPECT_EQ(canvas->count(kBlack), 0);
        }
    }
}

TEST_F(FxScreenControlTest, SelectedUnitByItsExactNumber)
{
    Set(Id::NumberOfUnits, 3);
    // The text "2" selects the second unit, at column x = 100. Its ON button is drawn at (100, 50)
    // and its highlight at x + 11 = 111, while units one and three keep OFF.
    SetText(Id::SelectedUnitNumber, L"2");
    Draw();
    EXPECT_EQ(Columns(*menuOff), (std::vector<int>{0, 200}));
    ASSERT_EQ(menuOn->calls().size(), 1u);
    EXPECT_EQ(menuOn->calls()[0].kind, DrawKind::Alpha);
    EXPECT_EQ(menuOn->calls()[0].at.x, 100);
    EXPECT_EQ(menuOn->calls()[0].at.y, 50);
    ASSERT_EQ(selected->calls().size(), 1u);
    EXPECT_EQ(selected->calls()[0].kind, DrawKind::Alpha);
    EXPECT_EQ(selected->calls()[0].at.x, 111);
    EXPECT_EQ(selected->calls()[0].at.y, 17);

    // Text that is not exactly an in-range unit number selects nothing: "4" is beyond three units.
    // All three units use the OFF button again.
    for (const wchar_t* text : {L"02", L"4", L""}) {
        SetText(Id::SelectedUnitNumber, text);
        Draw();
        EXPECT_TRUE(menuOn->calls().empty());
        EXPECT_TRUE(selected->calls().empty());
        EXPECT_EQ(menuOff->calls().size(), 3u);
    }
}

TEST_F(FxScreenControlTest, RoutingMarkersOnBothSides)
{
    Set(Id::NumberOfUnits, 2);
    struct Case {
        std::int16_t id;     // routing of the second unit (X = 100)
        const wchar_t* value;
        RECT marker;         // none when empty
    };
    // Each case marks one side of the second unit alone. The value is cleared at the end of each
    // pass, so the next case starts with no marker.
    const Case cases[] = {
        {Id::UpperLeftRoutingFirst + 1, L"Insert Send", {116, 80, 122, 98}},
        {Id::UpperRightRoutingFirst + 1, L"Insert Send", {178, 80, 184, 97}},
        {Id::UpperLeftRoutingFirst + 1, L"Bus Out", {116, 52, 122, 58}},
        {Id::UpperRightRoutingFirst + 1, L"Bus Out", {178, 52, 184, 58}},
        {Id::UpperLeftRoutingFirst + 1, L"Direct Out", {116, 52, 122, 58}},
        {Id::UpperRightRoutingFirst + 1, L"Direct Out", {178, 52, 184, 58}},
        {Id::LowerLeftRoutingFirst + 1, L"Insert Return", {116, 149, 122, 168}},
        {Id::LowerRightRoutingFirst + 1, L"Insert Return", {178, 149, 184, 168}},
        {Id::LowerLeftRoutingFirst + 1, L"Input1", {116, 189, 122, 196}},
        {Id::LowerRightRoutingFirst + 1, L"Input1", {178, 189, 184, 196}},
        {Id::LowerLeftRoutingFirst + 1, L"Input2", {116, 189, 122, 196}},
        {Id::LowerRightRoutingFirst + 1, L"Input2", {178, 189, 184, 196}},
        {Id::UpperLeftRoutingFirst + 1, L"Output", {}},
        {Id::LowerRightRoutingFirst + 1, L"Insert Send", {}},
    };
    for (const Case& c : cases) {
        SetText(c.id, c.value);
        const auto canvas = Draw();
        const RECT& m = c.marker;
        // An empty expected rectangle means no marker, so no white may appear anywhere in the
        // second column from y = 46 down.
        if (m.right == 0) {
            EXPECT_EQ(canvas->count(kWhite, RECT{100, 46, 200, 200}), 0) << c.id;
        } else {
            // Every pixel inside the marker must be white. The pixels just below the left edge,
            // just right of the top edge and just left of the left edge must not be, which makes
            // right and bottom exclusive.
            EXPECT_EQ(canvas->count(kWhite, m), (m.right - m.left) * (m.bottom - m.top)) << c.id;
            EXPECT_NE(canvas->pixel(m.left, m.bottom), kWhite) << c.id;
            EXPECT_NE(canvas->pixel(m.right, m.top), kWhite) << c.id;
            EXPECT_NE(canvas->pixel(m.left - 1, m.top), kWhite) << c.id;
        }
        SetText(c.id, L"");
    }
}

TEST_F(FxScreenControlTest, RoutingTextsOnlyBesideAMarker)
{
    Set(Id::NumberOfUnits, 1);
    SetText(Id::UpperLeftTextFirst, L"L1");
    SetText(Id::UpperRightTextFirst, L"R1");
    // This is the first unit's upper text box, x + 7 to x + 93 with x = 0. The texts alone draw
    // nothing, since neither side has a marker yet.
    const RECT upperText{7, 58, 93, 78};
    EXPECT_EQ(Draw()->count(kWhite, upperText), 0);
    SetText(Id::UpperLeftRoutingFirst, L"Bus Out");
    auto canvas = Draw();
    EXPECT_GT(canvas->count(kWhite, RECT{7, 58, 50, 78}), 0);
    EXPECT_EQ(canvas->count(kWhite, RECT{50, 58, 93, 78}), 0) << "left-aligned, the right side has no marker";
    SetText(Id::UpperLeftRoutingFirst, L"");
    // Clearing the left routing removes the left text too. Marking only the right side shows only
    // the right text, right-aligned in the right half.
    SetText(Id::UpperRightRoutingFirst, L"Direct Out");
    canvas = Draw();
    EXPECT_EQ(canvas->count(kWhite, RECT{7, 58, 50, 78}), 0);
    EXPECT_GT(canvas->count(kWhite, RECT{50, 58, 93, 78}), 0) << "right-aligned";
}

TEST_F(FxScreenControlTest, TitleInTheBoxGreyWhenTheTypeIsInactive)
{
    Set(Id::NumberOfUnits, 2);
    Set(Id::TypeActiveFirst + 1, 1); // the second unit active, the first not
    const auto canvas = Draw();
    const RECT first{9, 99, 90, 117};
    const RECT second{109, 99, 190, 117};
    // The inactive first unit's box title has grey and none of the plain box colour; the active
    // second unit has the reverse.
    EXPECT_GT(canvas->count(GreyOf(kBox), first), 0);
    EXPECT_EQ(canvas->count(kBox, first), 0);
    EXPECT_GT(canvas->count(kBox, second), 0);
    EXPECT_EQ(canvas->count(GreyOf(kBox), second), 0);
    EXPECT_EQ(canvas->count(kBox, RECT{100, 0, 200, 99}), 0) << "a text colour, not a fill";
    Set(Id::TypeActiveFirst + 1, 2);
    EXPECT_EQ(Draw()->count(kBox, second), 0) << "active means exactly 1";
}

TEST_F(FxScreenControlTest, TypeNameShownInUpperCase)
{
    Set(Id::NumberOfUnits, 1);
    const RECT typeName{9, 119, 90, 142};
    // There are three renders of the type name. HALL and hall must match pixel for pixel because
    // the name is upper-cased, while Hal must differ somewhere, which shows the comparison can
    // fail.
    SetText(Id::TypeNameFirst, L"HALL");
    const auto upper = Draw();
    SetText(Id::TypeNameFirst, L"hall");
    const auto lower = Draw();
    SetText(Id::TypeNameFirst, L"Hal");
    const auto other = Draw();
    EXPECT_GT(upper->count(kBlack, typeName), 0);
    bool same = true;
    bool differs = false;
    for (int y = typeName.top; y < typeName.bottom; ++y) {
        for (int x = typeName.left; x < typeName.right; ++x) {
            same = same && upper->pixel(x, y) == lower->pixel(x, y);
            differs = differs || upper->pixel(x, y) != other->pixel(x, y);
        }
    }
    EXPECT_TRUE(same);
    EXPECT_TRUE(differs);
}

TEST_F(FxScreenControlTest, IsolationCopyValuesAreStoredButTheFrameShowsNoIcon)
{
    Set(Id::NumberOfUnits, 8);
    // Each value, the negative one included, is set for all eight units before a paint, and none
    // makes the frame draw from the icon list.
    for (const int value : {0, 1, 2, -1}) {
        for (std::int16_t id = Id::IsolationCopyFirst; id <= Id::IsolationCopyLast; ++id) Set(id, value);
        Draw();
        EXPECT_TRUE(icons->calls().empty()) << value;
    }
}

TEST(FxScreenControlLibrary, DrawsWithEveryResourceMissing)
{
    FakeResourceLibrary empty;
    // The control is loaded from the built library by file name, with a resource library that
    // holds nothing.
    qiro_testkit::LoadedControl control(L"QiroFxScreenControl.dll", &empty);
    ASSERT_TRUE(control);
    Canvas canvas(kWidth, kHeight);
    // The first Draw comes before Initialise. Later draws follow a selected unit, marked routing
    // sides, a count of 100 units and a zero size.
    control->Draw(canvas.dc(), kWidth, kHeight, false);
    control->Initialise(kWidth, kHeight);
    control->SetValue(Id::NumberOfUnits, 8);
    control->SetValue(Id::SelectedUnitNumber, std::wstring(L"3"));
    control->SetValue(Id::UpperLeftRoutingFirst, std::wstring(L"Insert Send"));
    control->SetValue(Id::LowerLeftRoutingLast, std::wstring(L"Input1"));
    control->Draw(canvas.dc(), kWidth, kHeight, false);
    control->SetValue(Id::NumberOfUnits, 100);
    control->Draw(canvas.dc(), kWidth, kHeight, false);
    control->Draw(canvas.dc(), 0, 0, false);
    // The selected background was still looked up by its name, although the library had no such
    // list.
    EXPECT_TRUE(empty.asked(L"ZEB FX Selected BG"));
}

} // namespace
