#include "qiro_knob_testing/KnobCellTesting.h"

#include "qiro/drawing/CellDrawing.h"
#include "qiro_testkit/LoadedControl.h"

#include <gtest/gtest.h>

#include <string>

namespace qiro_knob_testing {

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

std::unique_ptr<qiro_testkit::Canvas> DrawCell(qiro::Control& control)
{
    return qiro_testkit::DrawOnCanvas(control, kWidth, kHeight);
}

std::unique_ptr<qiro_testkit::Canvas> ValueReference(qiro_testkit::FakeResourceLibrary& library, COLORREF background,
                                                     const std::optional<qiro::cells::CellValueText>& value,
                                                     const RECT& box)
{
    auto canvas = std::make_unique<qiro_testkit::Canvas>(kWidth + 1, kHeight, background);
    if (value)
        qiro::drawing::DrawValueWithUnit(canvas->dc(), &library, box, value->text, value->unit, value->layout, false);
    return canvas;
}

std::unique_ptr<qiro_testkit::Canvas> DescriptionReference(qiro_testkit::FakeResourceLibrary& library,
                                                           COLORREF background, const std::wstring& description)
{
    auto canvas = std::make_unique<qiro_testkit::Canvas>(kWidth + 1, kHeight, background);
    qiro::drawing::DrawFieldDescription(canvas->dc(), &library, RECT{0, 0, kWidth + 1, kHeight}, description, L"",
                                        L"EQ Indication", 1, false, false, false);
    return canvas;
}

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
        active.clear();
        inactive.clear();
        const auto canvas = DrawCell(*cell);
        const auto& used = enabled != 0 ? active : inactive;
        ASSERT_EQ(used.calls().size(), 1u);
        EXPECT_EQ(used.calls()[0].kind, qiro_testkit::DrawKind::Alpha);
        EXPECT_EQ(used.calls()[0].index, 2);
        EXPECT_EQ(used.calls()[0].at.x, at.x);
        EXPECT_EQ(used.calls()[0].at.y, at.y);
        EXPECT_TRUE((enabled != 0 ? inactive : active).calls().empty());
        EXPECT_EQ(canvas->boundingBox(kBlack), (RECT{62, 49, 82, 79}));
    }
}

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
        on.clear();
        off.clear();
        DrawCell(*cell);
        EXPECT_EQ(on.calls().size(), c.expected == 1 ? 1u : 0u);
        EXPECT_EQ(off.calls().size(), c.expected == 0 ? 1u : 0u);
        for (const auto* list : {&on, &off}) {
            for (const auto& call : list->calls()) {
                EXPECT_EQ(call.index, 0);
                EXPECT_EQ(call.at.x, 3);
                EXPECT_EQ(call.at.y, 67);
            }
        }
    }
}

void ExpectCreateControlMakesTheCell(const LibraryCheck& check)
{
    SCOPED_TRACE(testing::Message() << "library " << check.dll);
    qiro_testkit::FakeResourceLibrary library;
    library.setColour(L"AUX Dark", RGB(0, 80, 160));
    qiro_testkit::LoadedControl control(check.dll, &library);
    ASSERT_TRUE(control) << "LoadLibrary error " << GetLastError();
    EXPECT_TRUE(control->SetValue(static_cast<std::int16_t>(check.baseColourId), L"AUX"));
    EXPECT_TRUE(control->SetValues(check.intIds, check.intValues));
    EXPECT_FALSE(control->SetValue(static_cast<std::int16_t>(check.firstRejectedId), 1));
    control->Initialise(kWidth, kHeight);
    qiro_testkit::Canvas canvas(kWidth + 1, kHeight, RGB(255, 0, 255));
    control->Draw(canvas.dc(), kWidth, kHeight, false);
    EXPECT_EQ(canvas.pixel(kWidth, 40), RGB(0, 80, 160));
}

} // namespace qiro_knob_testing
