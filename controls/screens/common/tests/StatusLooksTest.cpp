/*
 * Table tests of the pure look choices. They cover which status box, if any, a health state or
 * card state gets, which fill a slot cell takes, where the type text and status cell sit inside a
 * card, and when type text wraps. Each case compares the whole result, so an optional look must
 * match in presence as well as in every field.
 */
#include "qiro/screens/StatusLooks.h"

#include <gtest/gtest.h>

namespace {

using namespace qiro::screens;

const StatusBoxLook kFail{true, Palette(L"Red"), Palette(L"Black"), L"fail"};

TEST(StatusLooks, HealthLookOnBothPages)
{
    struct Case {
        int state;
        int connection;
        NoHealth none;
        std::optional<StatusBoxLook> look;
    };
    // State 1 frames in green while the connection is non-zero, and in 0x5E5E5E when it is 0.
    // State -1 gives an unlabelled frame or no box, depending on the NoHealth choice. States 0, 2
    // and -2 all give the filled fail look whatever the other inputs are.
    const Case cases[] = {
        {1, 1, NoHealth::GreyFrame, StatusBoxLook{false, Palette(L"Green"), Palette(L"White"), L"ok"}},
        {1, -1, NoHealth::GreyFrame, StatusBoxLook{false, Palette(L"Green"), Palette(L"White"), L"ok"}},
        {1, 0, NoHealth::GreyFrame, StatusBoxLook{false, Fixed(0x5E5E5E), Palette(L"White"), L"ok"}},
        {1, 0, NoHealth::NoBox, StatusBoxLook{false, Fixed(0x5E5E5E), Palette(L"White"), L"ok"}},
        {-1, 1, NoHealth::GreyFrame, StatusBoxLook{false, Fixed(0x5E5E5E), Palette(L"White"), L""}},
        {-1, 1, NoHealth::NoBox, std::nullopt},
        {0, 1, NoHealth::GreyFrame, kFail},
        {0, 1, NoHealth::NoBox, kFail},
        {2, 0, NoHealth::NoBox, kFail},
        {-2, 1, NoHealth::GreyFrame, kFail},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HealthLook(c.state, c.connection, c.none), c.look)
            << c.state << " " << c.connection << " " << static_cast<int>(c.none);
    }
}

TEST(StatusLooks, CardStatusOnBothPages)
{
    using P = CardStatusPage;
    const StatusBoxLook okConnected{false, Fixed(0x54FD61), Palette(L"White"), L"ok"};
    const StatusBoxLook okGrey{false, Fixed(0x5E5E5E), Palette(L"White"), L"ok"};
    struct Case {
        P page;
        std::wstring type;
        std::wstring state;
        int connection;
        std::optional<StatusBoxLook> look;
    };
    // On the local I/O page only connection 1 shows the ok colour. An empty type hides ok and
    // booting but never error, missing or fail, and an empty state still gives a yellow frame.
    const Case cases[] = {
        {P::LocalIo, L"MADI", L"ok", 1, okConnected},
        {P::LocalIo, L"MADI", L"ok", 2, okGrey},
        {P::LocalIo, L"MADI", L"ok", 0, okGrey},
        {P::LocalIo, L"", L"ok", 1, std::nullopt},
        {P::LocalIo, L"MADI", L"error", 1, StatusBoxLook{true, Palette(L"Red"), Palette(L"Black"), L"error"}},
        {P::LocalIo, L"", L"missing", 0, StatusBoxLook{true, Palette(L"Red"), Palette(L"Black"), L"missing"}},
        {P::LocalIo, L"MADI", L"fail", 0, StatusBoxLook{true, Palette(L"Red"), Palette(L"Black"), L"fail"}},
        {P::LocalIo, L"MADI", L"booting", 1, StatusBoxLook{false, Palette(L"Yellow"), Palette(L"White"), L"booting"}},
        {P::LocalIo, L"MADI", L"booting", 0, StatusBoxLook{false, Fixed(0x5E5E5E), Palette(L"White"), L"booting"}},
        {P::LocalIo, L"", L"booting", 1, std::nullopt},
        {P::LocalIo, L"MADI", L"", 1, StatusBoxLook{false, Palette(L"Yellow"), Palette(L"White"), L""}},
        {P::Stagebox, L"AD8", L"ok", 1, okConnected},
        {P::Stagebox, L"AD8", L"ok", -1, okGrey},
        {P::Stagebox, L"AD8", L"error", 0, StatusBoxLook{true, Palette(L"Red"), Palette(L"Black"), L"error"}},
        {P::Stagebox, L"AD8", L"fail", 0, StatusBoxLook{false, Palette(L"Yellow"), Palette(L"White"), L"fail"}},
        {P::Stagebox, L"AD8", L"missing", 1, StatusBoxLook{false, Palette(L"Yellow"), Palette(L"White"), L"missing"}},
        {P::Stagebox, L"", L"fail", 1, std::nullopt},
        {P::Stagebox, L"", L"error", 1, StatusBoxLook{true, Palette(L"Red"), Palette(L"Black"), L"error"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CardStatusLook(c.page, c.type, c.state, c.connection), c.look)
            << static_cast<int>(c.page) << " '" << std::string(c.type.begin(), c.type.end()) << "' "
            << std::string(c.state.begin(), c.state.end()) << " " << c.connection;
    }
}

TEST(StatusLooks, SlotCellFillByPatchMarks)
{
    EXPECT_EQ(SlotCellFillOf(false, false), SlotCellFill::Card);
    EXPECT_EQ(SlotCellFillOf(true, false), SlotCellFill::PatchIn);
    EXPECT_EQ(SlotCellFillOf(false, true), SlotCellFill::PatchOut);
    EXPECT_EQ(SlotCellFillOf(true, true), SlotCellFill::PatchInWithOutTriangle);
}

TEST(StatusLooks, BoxesInsideACard)
{
    using qiro::drawing::Box;
    // TypeTextBox keeps left, top and right and ends 25 px below the top: 121 + 25 = 146.
    EXPECT_EQ(TypeTextBox(Box{202, 121, 600, 195}), (Box{202, 121, 600, 146}));
    EXPECT_EQ(TypeTextBox(Box{2, 96, 100, 195}), (Box{2, 96, 100, 121}));
    // StatusCellBox insets 3 px on the left and right and spans from 20 px to 5 px above the card
    // bottom: 195 - 20 = 175 and 195 - 5 = 190.
    EXPECT_EQ(StatusCellBox(Box{202, 121, 400, 195}), (Box{205, 175, 397, 190}));
    EXPECT_EQ(StatusCellBox(Box{2, 96, 50, 195}), (Box{5, 175, 47, 190}));
    EXPECT_EQ(StatusCellBox(Box{2, 21, 50, 95}), (Box{5, 75, 47, 90}));
}

TEST(StatusLooks, TypeTextWrapsOnlyWithABlankWhenTooWide)
{
    struct Case {
        std::wstring text;
        int width;
        int box;
        bool wraps;
    };
    // Wrapping needs both a width above the box and a blank: 60 > 48 wraps, 48 = 48 does not, and
    // ADMICLINE8 never wraps because it has no blank.
    const Case cases[] = {
        {L"AD 8 MIC", 60, 48, true},   {L"AD 8 MIC", 48, 48, false}, {L"AD 8 MIC", 40, 48, false},
        {L"ADMICLINE8", 90, 48, false}, {L"", 0, 48, false},          {L" ", 5, 0, true},
    };
    for (const Case& c : cases) EXPECT_EQ(TypeTextWraps(c.text, c.width, c.box), c.wraps) << c.width << " " << c.box;
}

} // namespace
