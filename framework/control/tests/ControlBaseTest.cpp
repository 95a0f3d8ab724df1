/*
 * Tests the drawing helpers shared by controls, pixel by pixel, against a fake resource library.
 * BasesControl gathers the base classes into one concrete control and exposes two protected
 * members, so tests can inspect what Initialise set up. Each test paints onto a Canvas filled with
 * kPaper and then checks exact pixels, counts or bounding boxes; several also write the picture to
 * a PNG. Some tests also check that helpers put the caller's pen back, and that they draw nothing
 * before Initialise has run.
 */
#include "qiro/ControlBase.h"
#include "qiro/ControlImpl.h"
#include "qiro_testkit/Canvas.h"
#include "qiro_testkit/FakeResourceLibrary.h"
#include "qiro_testkit/PixelMap.h"

#include <gtest/gtest.h>

#include <commctrl.h>

namespace {

using qiro_testkit::Canvas;
using qiro_testkit::DrawKind;
using qiro_testkit::ExpectPixels;
using qiro_testkit::FakeResourceLibrary;

// An odd green as paper, so pixels the helpers leave alone are easy to tell apart.
constexpr COLORREF kPaper = RGB(0x10, 0x60, 0x20);

class BasesControl : public ControlImpl, public ControlBase, public SwitchBase, public EncoderBase {
public:
    explicit BasesControl(qiro::ResourceLibrary* resources) : ControlBase(resources) {}
    // Every call to Initialise reads the colour named Field Bright from the library.
    void Initialise(int width, int height) override { ControlBase::Initialise(width, height, L"Field Bright"); }
    void Paint(HDC, const SIZE&) override {}
    bool SetParameter(std::int16_t, const qiro::ValueCell*) override { return false; }
    using ControlBase::backgroundColour;
    using ControlBase::lightPen;
};

class ControlBaseTest : public testing::Test {
protected:
    // The library is declared first, so it exists before the control that is given its address,
    // and it outlives that control.
    ControlBaseTest() : control(&library) {}

    FakeResourceLibrary library;
    BasesControl control;
};

TEST_F(ControlBaseTest, InitialiseTakesTheBackgroundColourAndMakesPensOnce)
{
    library.setColour(L"Field Bright", RGB(1, 2, 3));
    EXPECT_FALSE(control.lightPen);
    control.Initialise(10, 10);
    EXPECT_EQ(control.backgroundColour, RGB(1, 2, 3));
    // Keeps the first pen's handle, to check that the second Initialise releases it.
    const HPEN first = control.lightPen.get();
    ASSERT_NE(first, nullptr);
    control.Initialise(10, 10);
    EXPECT_NE(control.lightPen.get(), nullptr);
    // The pen of the first call is gone: asking GDI about it fails.
    LOGPEN info{};
    // GDI may hand out the same handle value again for the new pen. In that case the old pen can't
    // be told apart, and the check is skipped.
    if (control.lightPen.get() != first) {
        EXPECT_EQ(GetObjectW(first, sizeof(info), &info), 0);
    }
}

TEST_F(ControlBaseTest, RaisedAndSunkenBevelPixelMaps)
{
    control.Initialise(40, 40);
    for (bool sunken : {false, true}) {
        SCOPED_TRACE(sunken ? "sunken" : "raised");
        Canvas canvas(30, 30, kPaper);
        // Raised means light top and left edges, black bottom and right edges, and an extra black
        // column at x = 20 outside the rectangle. Sunken uses a dark top-left and a light
        // bottom-right, with no extra column.
        control.DrawBevel(canvas.dc(), RECT{10, 10, 20, 20}, sunken);
        const COLORREF topLeft = sunken ? RGB(0x28, 0x28, 0x28) : RGB(0xAB, 0xAB, 0xAB);
        const COLORREF bottomRight = sunken ? RGB(0xAB, 0xAB, 0xAB) : RGB(0, 0, 0);
        ExpectPixels(canvas, [&](int x, int y) {
            // The top row stops at x = 18, so the corner (19, 10) takes the bottom-right colour,
            // while (10, 19) stays in the left column.
            if ((x == 10 && y >= 11 && y <= 19) || (y == 10 && x >= 10 && x <= 18)) return topLeft;
            if ((x == 19 && y >= 10 && y <= 18) || (y == 19 && x >= 11 && x <= 19)) return bottomRight;
            if (!sunken && x == 20 && y >= 10 && y <= 19) return RGB(0, 0, 0);
            return kPaper;
        });
        canvas.writePng(qiro_testkit::PicturePath(sunken ? L"bevel-sunken" : L"bevel-raised"));
    }
}

TEST_F(ControlBaseTest, OutlineIsAClosedRingOnTheInnerBorder)
{
    control.Initialise(40, 40);
    Canvas canvas(30, 30, kPaper);
    // The ring covers the rectangle's own outer pixels, 10 through 19 on each axis.
    control.DrawOutline(canvas.dc(), RECT{10, 10, 20, 20});
    ExpectPixels(canvas, [](int x, int y) {
        const bool inside = x >= 10 && x <= 19 && y >= 10 && y <= 19;
        const bool border = x == 10 || x == 19 || y == 10 || y == 19;
        return inside && border ? RGB(0x2E, 0x2E, 0x2E) : kPaper;
    });
    // The same ring with another pen.
    const qiro::Pen red = qiro::MakeSolidPen(RGB(200, 0, 0));
    control.DrawOutlineWith(canvas.dc(), RECT{10, 10, 20, 20}, red.get());
    // A 10 x 10 ring has 4 x 10 - 4 = 36 pixels.
    EXPECT_EQ(canvas.count(RGB(200, 0, 0)), 36);
    EXPECT_EQ(canvas.count(RGB(0x2E, 0x2E, 0x2E)), 0);
    // Puts a stock pen back, so the red pen is no longer selected in the canvas when the test's
    // objects are destroyed.
    SelectObject(canvas.dc(), GetStockObject(BLACK_PEN));
}

TEST_F(ControlBaseTest, HelpersDrawNothingBeforeInitialise)
{
    Canvas canvas(30, 30, kPaper);
    control.DrawBevel(canvas.dc(), RECT{10, 10, 20, 20}, false);
    control.DrawOutline(canvas.dc(), RECT{10, 10, 20, 20});
    control.DrawOutlineWith(canvas.dc(), RECT{10, 10, 20, 20}, nullptr);
    // 30 x 30 = 900, so no pixel changed.
    EXPECT_EQ(canvas.count(kPaper), 900);
}

TEST_F(ControlBaseTest, FillBackgroundIsGreyUnlessActiveIsExactlyOne)
{
    library.setColour(L"Field Bright", RGB(255, 0, 0));
    control.Initialise(10, 10);
    const struct {
        int active;
        COLORREF colour;
    } cases[] = {{1, RGB(255, 0, 0)}, {0, RGB(77, 77, 77)}, {2, RGB(77, 77, 77)}, {-1, RGB(77, 77, 77)}};
    // Only active equal to 1 uses the background colour. 0, 2 and -1 all get its grey, which is 77
    // in each channel for pure red.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.active);
        Canvas canvas(10, 10, kPaper);
        control.FillBackground(canvas.dc(), RECT{2, 3, 6, 8}, c.active);
        // The fill covers x from 2 to 5, so its exclusive right edge is 6, and it holds 4 x 5 = 20
        // pixels.
        EXPECT_EQ(canvas.boundingBox(c.colour).value_or(RECT{}).right, 6);
        EXPECT_EQ(canvas.count(c.colour), 4 * 5);
    }
}

TEST_F(ControlBaseTest, FunctionKeyRaisedFaceEdgesAndText)
{
    library.setColour(L"Key Bright", RGB(0xF0, 0xF0, 0xF0));
    Canvas canvas(100, 82, kPaper);
    const qiro::Pen callersPen = qiro::MakeSolidPen(RGB(1, 1, 1));
    // The caller's own pen, to prove that DrawFunctionKey puts it back.
    SelectObject(canvas.dc(), callersPen.get());
    control.DrawFunctionKey(canvas.dc(), RECT{0, 0, 100, 82}, &library, L"ON", L"Key", false, true, false);
    canvas.writePng(qiro_testkit::PicturePath(L"function-key-raised"));

    // The edge and face pixels checked below are all placed relative to this face, whose left is 3
    // and top is 63.
    const RECT face = FunctionKeyFace(RECT{0, 0, 100, 82});
    ASSERT_EQ(face.left, 3);
    ASSERT_EQ(face.top, 63);
    EXPECT_EQ(canvas.pixel(10, 63), RGB(0, 0, 0));          // top edge
    EXPECT_EQ(canvas.pixel(3, 70), RGB(0, 0, 0));           // left edge
    EXPECT_EQ(canvas.pixel(20, 78), RGB(0x80, 0x80, 0x80)); // bottom edge
    EXPECT_EQ(canvas.pixel(42, 70), RGB(0x80, 0x80, 0x80)); // right edge
    EXPECT_EQ(canvas.pixel(10, 64), RGB(0xFF, 0xFF, 0xFF)); // inner light edge
    EXPECT_EQ(canvas.pixel(4, 70), RGB(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(canvas.pixel(20, 77), RGB(0xBE, 0xBE, 0xBE)); // inner dark edge
    EXPECT_EQ(canvas.pixel(41, 70), RGB(0xBE, 0xBE, 0xBE));
    EXPECT_EQ(canvas.pixel(6, 66), RGB(0xF0, 0xF0, 0xF0));  // face
    EXPECT_EQ(canvas.pixel(43, 70), kPaper);
    EXPECT_EQ(canvas.pixel(2, 70), kPaper);

    // Black text, inside the face, about its centre.
    Canvas textOnly(100, 82, kPaper);
    // The same key with an empty first string. Inside the face, the pixels where this picture
    // differs from canvas are the ones the ON text drew.
    control.DrawFunctionKey(textOnly.dc(), RECT{0, 0, 100, 82}, &library, L"", L"Key", false, true, false);
    int textPixels = 0;
    RECT box{100, 82, 0, 0};
    // Starts 2 pixels in from the face's left and top and stops 1 short of its right and bottom,
    // which skips the bevel edges.
    for (int y = face.top + 2; y < face.bottom - 1; ++y) {
        for (int x = face.left + 2; x < face.right - 1; ++x) {
            if (canvas.pixel(x, y) == textOnly.pixel(x, y)) continue;
            ++textPixels;
            box = RECT{std::min<LONG>(box.left, x), std::min<LONG>(box.top, y), std::max<LONG>(box.right, x + 1),
                       std::max<LONG>(box.bottom, y + 1)};
        }
    }
    EXPECT_GT(textPixels, 10);
    // The text's centre must lie within 3 pixels of the centre of the face inside those edges.
    EXPECT_NEAR((box.left + box.right) / 2.0, (face.left + 2 + face.right) / 2.0, 3.0);
    EXPECT_NEAR((box.top + box.bottom) / 2.0, (face.top + 2 + face.bottom) / 2.0, 3.0);
    // The text adds black pixels, so it is drawn in black.
    EXPECT_EQ(canvas.count(RGB(0, 0, 0)) > textOnly.count(RGB(0, 0, 0)), true);

    // The caller's pen is back; the library's font stays selected.
    EXPECT_EQ(GetCurrentObject(canvas.dc(), OBJ_PEN), callersPen.get());
    // DrawFunctionKey leaves the library's Function Key font selected in the DC.
    EXPECT_EQ(GetCurrentObject(canvas.dc(), OBJ_FONT), library.GetFont(L"Function Key"));
}

TEST_F(ControlBaseTest, FunctionKeyStates)
{
    const COLORREF bright = RGB(200, 40, 40);
    const COLORREF indication = RGB(40, 200, 40);
    const COLORREF yellow = RGB(250, 240, 10);
    library.setColour(L"Key Bright", bright);
    library.setColour(L"Key Indication", indication);
    library.setColour(L"Copy Paste Yellow", yellow);
    // The expected light edges are the face channels plus 50 and the dark edges are the channels
    // minus 50, clamped: 200 + 50 = 250, 40 + 50 = 90, and 40 - 50 clamps to 0. An inactive key
    // greys all three colours, and a marked key has a yellow face but keeps coloured edges. A key
    // that is on shows its indication colour with no inner bevel.
    const struct {
        const char* name;
        bool on, active, marked;
        COLORREF face, light, dark;
    } cases[] = {
        {"off, active", false, true, false, bright, RGB(250, 90, 90), RGB(150, 0, 0)},
        {"off, inactive", false, false, false, GreyOf(bright), GreyOf(RGB(250, 90, 90)), GreyOf(RGB(150, 0, 0))},
        {"marked, inactive", false, false, true, yellow, RGB(250, 90, 90), RGB(150, 0, 0)},
        {"on: no inner bevel", true, true, false, indication, indication, indication},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas canvas(100, 82, kPaper);
        control.DrawFunctionKey(canvas.dc(), RECT{0, 0, 100, 82}, &library, L"", L"Key", c.on, c.active, c.marked);
        EXPECT_EQ(canvas.pixel(6, 66), c.face);
        EXPECT_EQ(canvas.pixel(10, 64), c.light);
        EXPECT_EQ(canvas.pixel(20, 77), c.dark);
        // The outer top edge stays black in every state.
        EXPECT_EQ(canvas.pixel(10, 63), RGB(0, 0, 0));
    }
}

TEST_F(ControlBaseTest, LockGlyphOutlineAndFill)
{
    const COLORREF colour = RGB(30, 140, 250);
    // Only wide equal to 1 gives the broad glyph, spanning 10 to 36 and filled at (15, 74). Both 0
    // and 2 give the narrow glyph, spanning 14 to 33.
    const struct {
        int wide;
        RECT box;
        COLORREF at15_74;
    } cases[] = {{1, {10, 66, 36, 79}, kPaper}, {0, {14, 66, 33, 79}, kPaper}, {2, {14, 66, 33, 79}, kPaper}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wide);
        Canvas canvas(100, 82, kPaper);
        const qiro::Pen callersPen = qiro::MakeSolidPen(RGB(1, 1, 1));
        SelectObject(canvas.dc(), callersPen.get());
        control.DrawLockGlyph(canvas.dc(), RECT{0, 0, 100, 82}, colour, c.wide);
        const auto box = canvas.boundingBox(colour);
        ASSERT_TRUE(box.has_value());
        EXPECT_EQ(box->left, c.box.left);
        EXPECT_EQ(box->top, c.box.top);
        EXPECT_EQ(box->right, c.box.right);
        EXPECT_EQ(box->bottom, c.box.bottom);
        EXPECT_EQ(canvas.pixel(32, 78), colour); // the outline includes its right and bottom edges
        EXPECT_EQ(canvas.pixel(15, 76), kPaper);
        EXPECT_EQ(canvas.pixel(15, 72), colour);
        // The row at y = 74 is filled only in the broad glyph.
        EXPECT_EQ(canvas.pixel(15, 74), c.wide == 1 ? colour : kPaper);
        EXPECT_EQ(GetCurrentObject(canvas.dc(), OBJ_PEN), callersPen.get());
        canvas.writePng(qiro_testkit::PicturePath(L"lock-glyph-" + std::to_wstring(c.wide)));
    }
}

TEST_F(ControlBaseTest, BlackAreaIsAFixedRectangleInThePalettesBlack)
{
    const COLORREF black = library.DerivedColour(L"Black");
    Canvas canvas(120, 100, kPaper);
    control.FillBlackArea(canvas.dc(), &library);
    const auto box = canvas.boundingBox(black);
    ASSERT_TRUE(box.has_value());
    // The palette's Black fills exactly the box from 62 to 82 across and 49 to 79 down, so 20 x 30
    // = 600 pixels.
    EXPECT_EQ(box->left, 62);
    EXPECT_EQ(box->top, 49);
    EXPECT_EQ(box->right, 82);
    EXPECT_EQ(box->bottom, 79);
    EXPECT_EQ(canvas.count(black), 20 * 30);
}

TEST_F(ControlBaseTest, BackgroundImageChoosesTheListAndTheDrawing)
{
    auto& active = library.addImageList(L"Active BG", 10, 10, 2, true);
    auto& inactive = library.addImageList(L"Inactive BG", 10, 10, 2, false);
    // Active BG was made as a 32-bit list, and Inactive BG as a list that is not 32-bit.
    control.SetBackgroundImages(L"Active BG", L"Inactive BG", 10, 10);
    Canvas canvas(20, 20, kPaper);
    // A first argument of 1 draws frame 1 from the active list as an alpha draw. The calls with 2
    // and 0 below both go to the inactive list as plain draws and pass the style through.
    control.DrawBackgroundImage(1, canvas.dc(), 1, POINT{3, 4}, 0);
    EXPECT_EQ(canvas.pixel(3, 4), active.FrameColour(1));
    control.DrawBackgroundImage(2, canvas.dc(), 0, POINT{0, 0}, ILD_TRANSPARENT);
    control.DrawBackgroundImage(0, canvas.dc(), 1, POINT{5, 5}, 0);
    ASSERT_EQ(active.calls().size(), 1u);
    EXPECT_EQ(active.calls()[0].kind, DrawKind::Alpha);
    EXPECT_EQ(active.calls()[0].index, 1);
    EXPECT_EQ(active.calls()[0].at.x, 3);
    ASSERT_EQ(inactive.calls().size(), 2u);
    EXPECT_EQ(inactive.calls()[0].kind, DrawKind::Plain);
    EXPECT_EQ(inactive.calls()[0].style, static_cast<UINT>(ILD_TRANSPARENT));

    // A list name the library lacks leaves nothing to draw, so all 20 x 20 = 400 pixels stay
    // paper.
    control.SetBackgroundImages(L"No Such List", L"", 0, 0);
    Canvas untouched(20, 20, kPaper);
    control.DrawBackgroundImage(1, untouched.dc(), 0, POINT{0, 0}, 0);
    EXPECT_EQ(untouched.count(kPaper), 400);
}

TEST(TableBaseTest, InitialiseUsesFieldBright)
{
    FakeResourceLibrary library;
    struct Table : TableBase {
        using TableBase::TableBase;
        using ControlBase::backgroundColour;
    } table(&library);
    table.Initialise(800, 600);
    EXPECT_EQ(table.backgroundColour, FakeResourceLibrary::DerivedColour(L"Field Bright"));
    // Field Bright is the only colour the table asks the library for.
    EXPECT_EQ(library.colourNames(), std::vector<std::wstring>{L"Field Bright"});
}

} // namespace
