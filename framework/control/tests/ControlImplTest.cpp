#include "qiro/ControlBase.h"
#include "qiro/ControlImpl.h"
#include "qiro/MemoryDC.h"
#include "qiro_testkit/Canvas.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using qiro_testkit::Canvas;

// A control with one parameter of each kind; id 1 and id 8 are integers, id 2 a double, id 3 a
// string, 4-7 the vectors and the list. id 9 throws, to prove nothing escapes.
class KindsControl : public ControlImpl {
public:
    void Initialise(int, int) override {}
    void Paint(HDC target, const SIZE& size) override
    {
        if (paintThrows) throw std::runtime_error("paint");
        MemoryDC dc(target, RECT{0, 0, size.cx, size.cy});
        FillSolid(dc, RECT{0, 0, size.cx, size.cy}, static_cast<COLORREF>(integer));
    }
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
    void operator()(KindsControl* control) const { control->Destroy(); }
};
using ControlPointer = std::unique_ptr<KindsControl, Destroyer>;
ControlPointer MakeControl() { return ControlPointer(new KindsControl()); }

TEST(ControlImplSetValue, EveryOverloadReachesItsKind)
{
    auto control = MakeControl();
    qiro::Control* c = control.get();
    EXPECT_TRUE(c->SetValue(1, 42));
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
    EXPECT_TRUE(c->SetValue(3, static_cast<const wchar_t*>(nullptr)));
    EXPECT_EQ(control->text, L"");
    EXPECT_TRUE(c->SetValue(-2, -5));
    EXPECT_EQ(control->negative, -5);
}

TEST(ControlImplSetValue, AKindOtherThanTheIdsIsRejected)
{
    auto control = MakeControl();
    qiro::Control* c = control.get();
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
    EXPECT_FALSE(control->SetValue(9, 1));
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
    EXPECT_TRUE(control->SetValues({2}, std::vector<double>{-90.5, 1.0}));
    EXPECT_EQ(control->real, -90.5);
    EXPECT_FALSE(control->SetValues({3, 1}, std::vector<std::wstring>{L"Bus", L"5"}));
    EXPECT_EQ(control->text, L"Bus");
    EXPECT_EQ(control->integer, 0);
    EXPECT_FALSE(control->SetValues({2, 2}, std::vector<double>{4.0}));
    EXPECT_EQ(control->real, 4.0);
}

constexpr COLORREF kOverlayBackground = RGB(0xFF, 0xCD, 0x9B);

std::vector<std::uint32_t> Rows(const Canvas& canvas, int top, int bottom)
{
    const auto all = canvas.pixels();
    return std::vector<std::uint32_t>(all.begin() + top * canvas.width(), all.begin() + bottom * canvas.width());
}

TEST(ControlImplDraw, TimingOverlayLivesWhileTimingsAreAsked)
{
    auto control = MakeControl();
    control->integer = RGB(0, 0, 200);
    Canvas canvas(120, 60);
    const bool timings[] = {true, true, false, true};
    std::vector<std::vector<std::uint32_t>> countRows;
    for (size_t i = 0; i < std::size(timings); ++i) {
        SCOPED_TRACE(i);
        canvas.fill(RGB(255, 255, 255));
        control->Draw(canvas.dc(), 120, 60, timings[i]);
        EXPECT_EQ(canvas.count(kOverlayBackground) > 0, timings[i]);
        EXPECT_EQ(canvas.pixel(100, 50), RGB(0, 0, 200));
        EXPECT_EQ(control->TimingOverlay() != nullptr, timings[i]);
        if (timings[i]) {
            EXPECT_EQ(control->TimingOverlay()->Statistics().count, i < 2 ? i + 1 : 1u);
            const auto box = canvas.boundingBox(kOverlayBackground);
            ASSERT_TRUE(box.has_value());
            EXPECT_EQ(box->left, 5);
            EXPECT_EQ(box->top, 5);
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
    EXPECT_EQ(before.pixels(), after.pixels());
}

TEST(ControlImplDraw, APaintThatThrowsDoesNotEscape)
{
    auto control = MakeControl();
    control->paintThrows = true;
    Canvas canvas(20, 20, RGB(1, 2, 3));
    EXPECT_NO_THROW(control->Draw(canvas.dc(), 20, 20, true));
    EXPECT_EQ(canvas.pixel(19, 19), RGB(1, 2, 3));
}

} // namespace
