/*
 * Test helpers shared by the knob cell tests. AddCellResources fills a fake resource library with
 * the colours and fonts a cell looks up, and DrawCell draws a control onto a canvas of the cell's
 * size. The text helpers measure text in the library's fonts and run it through the same
 * qiro::drawing layout functions, so the expected boxes follow any change to that layout. The
 * Expect helpers build a ground canvas holding everything except the text and hand it to
 * ExpectTextInk. The image checks build one cell per case through a CellMaker, set its ids, call
 * Initialise, then clear the image-list call records before drawing, so only calls made by that
 * draw are counted.
 */
#include "qiro_knob_testing/KnobCellTesting.h"

#include "qiro/Gdi.h"
#include "qiro/drawing/CellGeometry.h"
#include "qiro_testkit/LoadedControl.h"

#include <gtest/gtest.h>

#include <string>

namespace qiro_knob_testing {

// Registers only these colours and fonts. Any other name the cell asks for, such as "Value Unit"
// or "Textcontrol Text", is left to whatever the fake library returns for an unknown name.
void AddCellResources(qiro_testkit::FakeResourceLibrary& library)
{
    library.setColour(L"EQ Mid", kBackground);
    library.setColour(L"EQ Indication", kIndication);
    library.setColour(L"EQ Bright", kBright);
    library.setColour(L"Black", kBlack);
    library.setColour(L"White", kWhite);
    library.setColour(L"Copy Paste Yellow", kYellow);
    library.setColour(L"Isolation", kIsolation);
    library.setFont(L"Value", L"Liberation Sans", 16, true);
    library.setFont(L"Field Description", L"Liberation Sans", 12, true);
}

// The canvas has exactly the cell's kWidth by kHeight size.
std::unique_ptr<qiro_testkit::Canvas> DrawCell(qiro::Control& control)
{
    return qiro_testkit::DrawOnCanvas(control, kWidth, kHeight);
}

namespace {

// The size of text in the font as the cell helpers measure it: a text's extent, and for an
// empty text no width and the font's height.
SIZE Measure(HFONT font, const std::wstring& text)
{
    // A memory device context with no source device, used only to hold the font while it is
    // measured.
    const qiro::MemoryDeviceContext dc(nullptr);
    const qiro::SelectionGuard selected(dc.get(), font);
    SIZE size{0, 0};
    // An empty text reports zero width but still the font's full height, so an empty unit still
    // takes up a line in the layout.
    if (!text.empty()) {
        GetTextExtentPoint32W(dc.get(), text.c_str(), static_cast<int>(text.size()), &size);
    } else {
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc.get(), &metrics);
        size.cy = metrics.tmHeight;
    }
    return size;
}

RECT ToRect(const qiro::drawing::Box& box) { return RECT{box.left, box.top, box.right, box.bottom}; }

} // namespace

// Measures the value and the unit separately, then lets LayOutValueWithUnit place both from those
// sizes, the value's layout and unitAtBottom. Both texts are expected in kWhite.
std::vector<qiro_testkit::DrawnText> ValueTexts(qiro_testkit::FakeResourceLibrary& library, const RECT& box,
                                                const qiro::cells::CellValueText& value, bool unitAtBottom)
{
    const HFONT valueFont = library.GetFont(L"Value");
    const HFONT unitFont = library.GetFont(L"Value Unit");
    const SIZE valueSize = Measure(valueFont, value.text);
    const SIZE unitSize = Measure(unitFont, value.unit);
    const qiro::drawing::ValueUnitBoxes boxes = qiro::drawing::LayOutValueWithUnit(
        qiro::drawing::Box{box.left, box.top, box.right, box.bottom}, valueSize.cx, valueSize.cy, unitSize.cx,
        unitSize.cy, value.layout, unitAtBottom);
    // Layout 0 aligns both texts to the left; any other layout aligns them to the right.
    const UINT alignment = value.layout == 0 ? DT_LEFT : DT_RIGHT;
    return {{value.text, valueFont, ToRect(boxes.value), alignment, kWhite},
            {value.unit, unitFont, ToRect(boxes.unit), alignment, kWhite}};
}

qiro_testkit::DrawnText DescriptionText(qiro_testkit::FakeResourceLibrary& library, const std::wstring& description,
                                        COLORREF colour, const RECT& where)
{
    const HFONT font = library.GetFont(L"Field Description");
    const SIZE size = Measure(font, description);
    const qiro::drawing::Box cell{where.left, where.top, where.right, where.bottom};
    return {description, font, ToRect(qiro::drawing::DescriptionBox(cell, size.cx, size.cy)), DT_LEFT, colour};
}

// With no value the expected list is empty, so any ink that differs from the plain background
// fails the check.
void ExpectValueInk(const qiro_testkit::Canvas& canvas, qiro_testkit::FakeResourceLibrary& library,
                    COLORREF background, const RECT& box, const std::optional<qiro::cells::CellValueText>& value)
{
    // One pixel wider than the cell, which matches the other helpers' canvases, so the comparison
    // covers the same area.
    const qiro_testkit::Canvas ground(kWidth + 1, kHeight, background);
    qiro_testkit::ExpectTextInk(canvas, ground, kWholeCell,
                                value ? ValueTexts(library, box, *value) : std::vector<qiro_testkit::DrawnText>{});
}

// The description is always expected in kIndication, laid out by DescriptionBox over the whole
// cell.
void ExpectDescriptionInk(const qiro_testkit::Canvas& canvas, qiro_testkit::FakeResourceLibrary& library,
                          COLORREF background, const std::wstring& description)
{
    const qiro_testkit::Canvas ground(kWidth + 1, kHeight, background);
    qiro_testkit::ExpectTextInk(canvas, ground, kWholeCell, {DescriptionText(library, description, kIndication)});
}

// The ground already carries the black area and the filled box, so the only expected difference is
// the centred text in the "Textcontrol Text" font.
void ExpectBoxText(const qiro_testkit::Canvas& canvas, qiro_testkit::FakeResourceLibrary& library, COLORREF background,
                   const RECT& box, COLORREF boxFill, const std::wstring& text, COLORREF colour)
{
    qiro_testkit::Canvas ground(kWidth + 1, kHeight, background);
    ground.fill(kBlackArea, kBlack);
    ground.fill(box, boxFill);
    qiro_testkit::ExpectTextInk(
        canvas, ground, kWholeCell,
        {{text, library.GetFont(L"Textcontrol Text"), box, DT_CENTER | DT_VCENTER, colour}});
}

// Every non-zero enabled value, including -1 and 2, must draw from "Status On", and only 0 draws
// from "Status Off". Each list has four 20 by 20 images, and image 2 is set so that a wrong index
// shows up.
void ExpectStatusImageByActivity(qiro_testkit::FakeResourceLibrary& library, const CellMaker& make,
                                 const StatusImageIds& ids, POINT at)
{
    auto& active = library.addImageList(L"Status On", 20, 20, 4);
    auto& inactive = library.addImageList(L"Status Off", 20, 20, 4);
    for (int enabled : {-1, 0, 1, 2}) {
        SCOPED_TRACE(testing::Message() << "enabled " << enabled);
        const auto cell = make(enabled);
        cell->SetValue(static_cast<std::int16_t>(ids.index), 2);
        cell->SetValue(static_cast<std::int16_t>(ids.activeList), L"Status On");
        cell->SetValue(static_cast<std::int16_t>(ids.inactiveList), L"Status Off");
        cell->Initialise(kWidth, kHeight);
        // Cleared after Initialise, so image calls made while initialising do not count toward the
        // single expected draw.
        active.clear();
        inactive.clear();
        const auto canvas = DrawCell(*cell);
        // For example, enabled -1 picks active, so active must hold exactly one Alpha draw of
        // image 2 at the given point, and inactive must hold none.
        const auto& used = enabled != 0 ? active : inactive;
        ASSERT_EQ(used.calls().size(), 1u);
        EXPECT_EQ(used.calls()[0].kind, qiro_testkit::DrawKind::Alpha);
        EXPECT_EQ(used.calls()[0].index, 2);
        EXPECT_EQ(used.calls()[0].at.x, at.x);
        EXPECT_EQ(used.calls()[0].at.y, at.y);
        EXPECT_TRUE((enabled != 0 ? inactive : active).calls().empty());
        // Drawing a status image must not move or change the cell's black area.
        EXPECT_EQ(canvas->boundingBox(kBlack), kBlackArea);
    }
}

// The cases pin down the rule: state 1 shows the on image, -1 shows nothing, and any other state,
// 0 or 5, shows the off image. Image mode is switched on through ids.asImage.
void ExpectSwitchWheneverThereIsAState(qiro_testkit::FakeResourceLibrary& library, const CellMaker& make,
                                       const SwitchIds& ids)
{
    auto& on = library.addImageList(L"Switch On", 30, 12, 1);
    auto& off = library.addImageList(L"Switch Off", 30, 12, 1);
    const struct {
        int state;
        int expected; // 1 on, 0 off, -1 none
    } cases[] = {{1, 1}, {0, 0}, {5, 0}, {-1, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.state);
        const auto cell = make(1);
        cell->SetValue(static_cast<std::int16_t>(ids.state), c.state);
        cell->SetValue(static_cast<std::int16_t>(ids.asImage), 1);
        cell->SetValue(static_cast<std::int16_t>(ids.onList), L"Switch On");
        cell->SetValue(static_cast<std::int16_t>(ids.offList), L"Switch Off");
        cell->Initialise(kWidth, kHeight);
        // Cleared after Initialise, for the same reason as in the status check.
        on.clear();
        off.clear();
        DrawCell(*cell);
        EXPECT_EQ(on.calls().size(), c.expected == 1 ? 1u : 0u);
        EXPECT_EQ(off.calls().size(), c.expected == 0 ? 1u : 0u);
        // Whichever image is drawn must be image 0 at the fixed point (3, 67).
        for (const auto* list : {&on, &off}) {
            for (const auto& call : list->calls()) {
                EXPECT_EQ(call.index, 0);
                EXPECT_EQ(call.at.x, 3);
                EXPECT_EQ(call.at.y, 67);
            }
        }
    }
}

// Loads the cell's library through LoadedControl and drives it only through the control interface.
void ExpectCreateControlMakesTheCell(const LibraryCheck& check)
{
    SCOPED_TRACE(testing::Message() << "library " << check.dll);
    qiro_testkit::FakeResourceLibrary library;
    library.setColour(L"AUX Dark", RGB(0, 80, 160));
    qiro_testkit::LoadedControl control(check.dll, &library);
    // Without the library, the Windows error code is printed and the rest of the check is skipped.
    ASSERT_TRUE(control) << "LoadLibrary error " << GetLastError();
    EXPECT_TRUE(control->SetValue(static_cast<std::int16_t>(check.baseColourId), L"AUX"));
    EXPECT_TRUE(control->SetValues(check.intIds, check.intValues));
    // The first id beyond the cell's table must be refused when given an integer.
    EXPECT_FALSE(control->SetValue(static_cast<std::int16_t>(check.firstRejectedId), 1));
    control->Initialise(kWidth, kHeight);
    // A magenta ground is used because no cell colour matches it, so any pixel that is not magenta
    // was painted by the control.
    qiro_testkit::Canvas canvas(kWidth + 1, kHeight, RGB(255, 0, 255));
    control->Draw(canvas.dc(), kWidth, kHeight, false);
    // Reads the extra column at x = kWidth, row 40. "AUX Dark" is the only colour in this library,
    // so the pixel can match it only if the control turned the base colour "AUX" into that colour.
    EXPECT_EQ(canvas.pixel(kWidth, 40), RGB(0, 80, 160));
}

} // namespace qiro_knob_testing
