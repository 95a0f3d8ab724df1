/*
 * Tests ControlImpl's value setting and drawing through two test controls. KindsControl maps ids
 * to fields of each value kind, so the tests can see which kinds reach which ids through SetValue
 * and SetValues, what those calls return and what they store. It can also throw from a setter or
 * from Paint. SurfaceControl records the bitmap and DC settings each Paint receives and then
 * disturbs them. This shows that Draw keeps one surface per size, resets the DC before each paint
 * and skips empty sizes. Both controls are released through Destroy rather than delete.
 */
#include "qiro/ControlBase.h"
#include "qiro/ControlImpl.h"
#include "qiro/MemoryDC.h"
#include "qiro_testkit/Canvas.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

using qiro_testkit::Canvas;

// A control with one parameter of each kind; id 1 and id 8 are integers, id 2 a double, id 3 a
// string, 4-7 the vectors and the list. id 9 throws, to prove nothing escapes.
class KindsControl : public ControlImpl {
public:
    void Initialise(int, int) override {}
    // Fills the whole size with the colour held in integer, or throws first when paintThrows is
    // set.
    void Paint(HDC target, const SIZE& size) override
    {
        if (paintThrows) throw std::runtime_error("paint");
        MemoryDC dc(target, RECT{0, 0, size.cx, size.cy});
        FillSolid(dc, RECT{0, 0, size.cx, size.cy}, static_cast<COLORREF>(integer));
    }
    // Each id reads one field of its kind, and the tests below expect read to refuse a cell of
    // another kind.
    bool SetParameter(std::int16_t id, const qiro::ValueCell* cell) override
    {
        switch (id) {
        case 1: return cell->read(integer);
        case 2: return cell->read(real);
        case 3: return cell->read(text);
        case 4: return cell->read(ints);
        case 5: return cell->read(doubles);
        case 6: return cell->read(strings);
        case 7: return cell->read(stringList);
        case 8: return cell->read(other);
        case 9: throw std::runtime_error("parameter");
        case -2: return cell->read(negative);
        default: return false;
        }
    }
    using ControlImpl::TimingOverlay;

    int integer = 0;
    int other = 0;
    int negative = 0;
    double real = 0;
    std::wstring text;
    std::vector<int> ints;
    std::vector<double> doubles;
    std::vector<std::wstring> strings;
    std::list<std::wstring> stringList;
    bool paintThrows = false;
};

struct Destroyer {
    // Controls are ended with Destroy, not delete, so unique_ptr is given this deleter.
    void operator()(KindsControl* control) const { control->Destroy(); }
};
using ControlPointer = std::unique_ptr<KindsControl, Destroyer>;
ControlPointer MakeControl() { return ControlPointer(new KindsControl()); }

TEST(ControlImplSetValue, EveryOverloadReachesItsKind)
{
    auto control = MakeControl();
    qiro::Control* c = control.get();
    EXPECT_TRUE(c->SetValue(1, 42));
    // An unsigned value is accepted by an int field.
    EXPECT_TRUE(c->SetValue(8, 7u));
    EXPECT_TRUE(c->SetValue(2, 2.5));
    EXPECT_TRUE(c->SetValue(3, std::wstring(L"Field")));
    EXPECT_TRUE(c->SetValue(4, std::vector<int>{1, 2}));
    EXPECT_TRUE(c->SetValue(5, std::vector<double>{}));
    EXPECT_TRUE(c->SetValue(6, std::vector<std::wstring>{L"a"}));
    EXPECT_TRUE(c->SetValue(7, std::list<std::wstring>{L"x", L"y"}));
    EXPECT_EQ(control->integer, 42);
    EXPECT_EQ(control->other, 7);
    EXPECT_EQ(control->real, 2.5);
    EXPECT_EQ(control->text, L"Field");
    EXPECT_EQ(control->ints, (std::vector<int>{1, 2}));
    EXPECT_EQ(control->strings, std::vector<std::wstring>{L"a"});
    EXPECT_EQ(control->stringList, (std::list<std::wstring>{L"x", L"y"}));
    EXPECT_TRUE(c->SetValue(3, L"text"));
    EXPECT_EQ(control->text, L"text");
    // A null string pointer stores an empty string rather than failing.
    EXPECT_TRUE(c->SetValue(3, static_cast<const wchar_t*>(nullptr)));
    EXPECT_EQ(control->text, L"");
    // Negative ids reach SetParameter unchanged.
    EXPECT_TRUE(c->SetValue(-2, -5));
    EXPECT_EQ(control->negative, -5);
}

TEST(ControlImplSetValue, AKindOtherThanTheIdsIsRejected)
{
    auto control = MakeControl();
    qiro::Control* c = control.get();
    // A value of a different kind from the one the id reads is refused, and the field keeps its
    // old value.
    EXPECT_FALSE(c->SetValue(1, 2.5));
    EXPECT_FALSE(c->SetValue(1, std::wstring(L"5")));
    EXPECT_FALSE(c->SetValue(2, 3));
    EXPECT_FALSE(c->SetValue(3, 0x12345678));
    EXPECT_FALSE(c->SetValue(4, std::vector<double>{1.0}));
    EXPECT_FALSE(c->SetValue(7, std::vector<std::wstring>{L"x"}));
    EXPECT_EQ(control->integer, 0);
    EXPECT_EQ(control->real, 0);
    EXPECT_TRUE(control->text.empty());
    EXPECT_TRUE(control->ints.empty());
    EXPECT_TRUE(control->stringList.empty());
}

TEST(ControlImplSetValue, UnknownIdsAndThrowingSettersReturnFalse)
{
    auto control = MakeControl();
    EXPECT_FALSE(control->SetValue(0, 1));
    EXPECT_FALSE(control->SetValue(99, 1));
    // The exception thrown for id 9 becomes a false result.
    EXPECT_FALSE(control->SetValue(9, 1));
    // A throwing id fails the batch but does not stop it: ids 1 and 8 on either side of it still
    // take 5 and 7.
    EXPECT_FALSE(control->SetValues({1, 9, 8}, std::vector<int>{5, 6, 7}));
    EXPECT_EQ(control->integer, 5);
    EXPECT_EQ(control->other, 7);
}

TEST(ControlImplSetValues, ResultAndStoresFollowTheIdsAndValues)
{
    struct Case {
        const char* name;
        std::vector<std::uint16_t> ids;
        std::vector<int> values;
        bool result;
        int integer; // id 1 afterwards (starts at -1)
        int other;   // id 8 afterwards (starts at -1)
    } cases[] = {
        {"unknown middle id", {1, 99, 8}, {10, 20, 30}, false, 10, 30},
        {"all known", {1, 8}, {10, 30}, true, 10, 30},
        {"no ids, one value", {}, {10}, true, -1, -1},
        {"no ids, no values", {}, {}, false, -1, -1},
        {"ids, no values", {1, 8}, {}, false, -1, -1},
        {"more values than ids", {8}, {30, 40, 50}, true, -1, 30},
        {"fewer values than ids", {1, 8}, {10}, false, 10, -1},
        {"negative id as unsigned", {0xFFFE}, {4}, true, -1, -1},
    };
    // Values pair with ids by position. Extra values are ignored and the call still succeeds;
    // missing values make it fail, but the pairs that are present are stored. An empty id list
    // succeeds only with at least one value, and 0xFFFE is taken as the 16-bit id -2, which
    // changes neither checked field.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto control = MakeControl();
        control->integer = -1;
        control->other = -1;
        EXPECT_EQ(control->SetValues(c.ids, c.values), c.result);
        EXPECT_EQ(control->integer, c.integer);
        EXPECT_EQ(control->other, c.other);
    }
}

TEST(ControlImplSetValues, DoublesAndStringsGoThroughTheirAddresses)
{
    auto control = MakeControl();
    // The second double has no id and is ignored.
    EXPECT_TRUE(control->SetValues({2}, std::vector<double>{-90.5, 1.0}));
    EXPECT_EQ(control->real, -90.5);
    // "5" can't go to the integer id 1, so the call fails, but L"Bus" has already been stored.
    EXPECT_FALSE(control->SetValues({3, 1}, std::vector<std::wstring>{L"Bus", L"5"}));
    EXPECT_EQ(control->text, L"Bus");
    EXPECT_EQ(control->integer, 0);
    // Two ids and one value: id 2 takes 4.0, and the missing second value makes the result false.
    EXPECT_FALSE(control->SetValues({2, 2}, std::vector<double>{4.0}));
    EXPECT_EQ(control->real, 4.0);
}

// The overlay's fill colour. Its bounding box locates the overlay on the canvas.
constexpr COLORREF kOverlayBackground = RGB(0xFF, 0xCD, 0x9B);

std::vector<std::uint32_t> Rows(const Canvas& canvas, int top, int bottom)
{
    const auto all = canvas.pixels();
    // Copies whole rows, from top up to bottom - 1, out of the row-major pixel vector.
    return std::vector<std::uint32_t>(all.begin() + top * canvas.width(), all.begin() + bottom * canvas.width());
}

TEST(ControlImplDraw, TimingOverlayLivesWhileTimingsAreAsked)
{
    auto control = MakeControl();
    control->integer = RGB(0, 0, 200);
    Canvas canvas(120, 60);
    // The third draw asks for no timings, which drops the overlay, so the fourth draw starts
    // counting again.
    const bool timings[] = {true, true, false, true};
    std::vector<std::vector<std::uint32_t>> countRows;
    for (size_t i = 0; i < std::size(timings); ++i) {
        SCOPED_TRACE(i);
        canvas.fill(RGB(255, 255, 255));
        control->Draw(canvas.dc(), 120, 60, timings[i]);
        EXPECT_EQ(canvas.count(kOverlayBackground) > 0, timings[i]);
        // Away from the overlay, the control's own fill shows on every draw.
        EXPECT_EQ(canvas.pixel(100, 50), RGB(0, 0, 200));
        EXPECT_EQ(control->TimingOverlay() != nullptr, timings[i]);
        if (timings[i]) {
            // Draws 0 and 1 count 1 and 2. Draw 3 counts 1 again, because draw 2 had no overlay.
            EXPECT_EQ(control->TimingOverlay()->Statistics().count, i < 2 ? i + 1 : 1u);
            const auto box = canvas.boundingBox(kOverlayBackground);
            ASSERT_TRUE(box.has_value());
            EXPECT_EQ(box->left, 5);
            EXPECT_EQ(box->top, 5);
            // Rows 27 to 36 hold the count text, so equal rows mean equal counts.
            countRows.push_back(Rows(canvas, 27, 37)); // below the average line
        }
        canvas.writePng(qiro_testkit::PicturePath(L"overlay-" + std::to_wstring(i)));
    }
    ASSERT_EQ(countRows.size(), 3u);
    EXPECT_NE(countRows[0], countRows[1]) << "Count: 1 and Count: 2 drawn the same";
    EXPECT_EQ(countRows[0], countRows[2]) << "the fourth draw must show Count: 1 again";
}

TEST(ControlImplDraw, UnknownIdLeavesThePictureUnchanged)
{
    auto control = MakeControl();
    control->integer = RGB(10, 200, 30);
    Canvas before(40, 30), after(40, 30);
    control->Draw(before.dc(), 40, 30, false);
    EXPECT_FALSE(control->SetValue(55, 0x030201));
    control->Draw(after.dc(), 40, 30, false);
    // Paint fills with integer, so a field that did not change gives an identical picture.
    EXPECT_EQ(before.pixels(), after.pixels());
}

TEST(ControlImplDraw, APaintThatThrowsDoesNotEscape)
{
    auto control = MakeControl();
    control->paintThrows = true;
    Canvas canvas(20, 20, RGB(1, 2, 3));
    EXPECT_NO_THROW(control->Draw(canvas.dc(), 20, 20, true));
    // Nothing reaches the target when Paint throws.
    EXPECT_EQ(canvas.pixel(19, 19), RGB(1, 2, 3));
}

// Paints a square of its colour at (1, 1) on the black start, notes the surface it got and the
// settings it found, then changes those settings as a careless paint might.
class SurfaceControl : public ControlImpl {
public:
    struct Seen {
        HBITMAP bitmap = nullptr;
        SIZE size{};
        COLORREF textColour = 0;
        int backgroundMode = 0;
        HGDIOBJ pen = nullptr;
        POINT origin{};
    };

    void Initialise(int, int) override {}
    void Paint(HDC target, const SIZE& size) override
    {
        MemoryDC dc(target, RECT{0, 0, size.cx, size.cy});
        Seen now;
        now.bitmap = static_cast<HBITMAP>(GetCurrentObject(dc, OBJ_BITMAP));
        BITMAP info{};
        // GetObjectW gives the size of the bitmap selected in the paint DC, which is the kept
        // surface.
        if (GetObjectW(now.bitmap, sizeof(info), &info) != 0) now.size = SIZE{info.bmWidth, info.bmHeight};
        now.textColour = GetTextColor(dc);
        now.backgroundMode = GetBkMode(dc);
        now.pen = GetCurrentObject(dc, OBJ_PEN);
        GetWindowOrgEx(dc, &now.origin);
        seen.push_back(now);
        FillSolid(dc, RECT{1, 1, 4, 4}, colour);
        SetTextColor(dc, RGB(255, 0, 0));
        SetBkMode(dc, TRANSPARENT);
        SelectObject(dc, GetStockObject(WHITE_PEN));
        // Moving the window origin would shift every later paint unless the DC is reset.
        SetWindowOrgEx(dc, 7, 7, nullptr);
    }
    // Only id 1 is known, and for any other id read is not called.
    bool SetParameter(std::int16_t id, const qiro::ValueCell* cell) override { return id == 1 && cell->read(colour); }
    using ControlImpl::KeptSurface;

    int colour = 0;
    std::vector<Seen> seen;
};

struct SurfaceDestroyer {
    void operator()(SurfaceControl* control) const { control->Destroy(); }
};

TEST(ControlImplDraw, TheSurfaceIsKeptAtTheSameSizeAndMadeAgainAtANewOne)
{
    std::unique_ptr<SurfaceControl, SurfaceDestroyer> control(new SurfaceControl());
    const struct {
        int width, height;
        COLORREF colour;
    } paints[] = {{10, 8, RGB(0, 200, 0)}, {10, 8, RGB(0, 0, 200)}, {16, 12, RGB(200, 0, 200)}, {16, 12, RGB(9, 9, 9)}};
    for (const auto& paint : paints) {
        SCOPED_TRACE(testing::Message() << paint.width << " x " << paint.height);
        EXPECT_TRUE(control->SetValue(1, static_cast<int>(paint.colour)));
        Canvas canvas(20, 20, RGB(255, 255, 255));
        control->Draw(canvas.dc(), paint.width, paint.height, false);
        EXPECT_EQ(control->seen.back().size.cx, paint.width);
        EXPECT_EQ(control->seen.back().size.cy, paint.height);
        // The picture is the one of this paint only, on black: nothing of the earlier one.
        Canvas expected(20, 20, RGB(255, 255, 255));
        // The expected picture is the drawn size in black with the 3 x 3 square at (1, 1) on it;
        // the rest of the 20 x 20 canvas stays white.
        FillSolid(expected.dc(), RECT{0, 0, paint.width, paint.height}, RGB(0, 0, 0));
        FillSolid(expected.dc(), RECT{1, 1, 4, 4}, paint.colour);
        EXPECT_EQ(canvas.pixels(), expected.pixels());
    }
    const auto& seen = control->seen;
    ASSERT_EQ(seen.size(), 4u);
    // The same size reuses the bitmap, and a new size makes a new one that the next paint of that
    // size reuses, so four paints make two bitmaps.
    EXPECT_EQ(seen[1].bitmap, seen[0].bitmap);
    EXPECT_NE(seen[2].bitmap, seen[0].bitmap);
    EXPECT_EQ(seen[3].bitmap, seen[2].bitmap);
    EXPECT_EQ(control->KeptSurface().BitmapsMade(), 2);
}

TEST(ControlImplDraw, EveryPaintOnAKeptSurfaceStartsFromTheFirstSettings)
{
    std::unique_ptr<SurfaceControl, SurfaceDestroyer> control(new SurfaceControl());
    Canvas canvas(20, 20);
    // Each paint changes the text colour, background mode, pen and origin, and the next paint must
    // still see the defaults.
    for (int i = 0; i < 3; ++i) control->Draw(canvas.dc(), 10, 10, false);
    ASSERT_EQ(control->seen.size(), 3u);
    for (const auto& seen : control->seen) {
        EXPECT_EQ(seen.textColour, RGB(0, 0, 0));
        EXPECT_EQ(seen.backgroundMode, OPAQUE);
        EXPECT_EQ(seen.pen, GetStockObject(BLACK_PEN));
        EXPECT_EQ(seen.origin.x, 0);
        EXPECT_EQ(seen.origin.y, 0);
    }
}

TEST(ControlImplDraw, AnEmptySizeDrawsNothingAndTheNextSizeDrawsAgain)
{
    std::unique_ptr<SurfaceControl, SurfaceDestroyer> control(new SurfaceControl());
    control->colour = RGB(0, 200, 0);
    Canvas canvas(20, 20, RGB(255, 255, 255));
    // A width or height of zero or less paints nothing and leaves every canvas pixel white.
    for (const SIZE size : {SIZE{0, 0}, SIZE{0, 12}, SIZE{-3, -3}}) {
        EXPECT_NO_THROW(control->Draw(canvas.dc(), size.cx, size.cy, false));
        EXPECT_EQ(canvas.count(RGB(255, 255, 255)), 20 * 20);
    }
    // A real size after the empty ones draws normally.
    control->Draw(canvas.dc(), 6, 6, false);
    // (2, 2) is inside the square, (5, 5) is the black start beyond it, and (6, 6) is outside the
    // 6 x 6 draw.
    EXPECT_EQ(canvas.pixel(2, 2), RGB(0, 200, 0));
    EXPECT_EQ(canvas.pixel(5, 5), RGB(0, 0, 0));
    EXPECT_EQ(canvas.pixel(6, 6), RGB(255, 255, 255));
}

} // namespace
