/*
 * Unit tests for the pure layout code of the channel scope screen. They check the parameter setter
 * against its id table and each id's value kind. They check the layer-row arithmetic across
 * models, bays and the hidden last layer, and the bay type and bay text mapping. They also check
 * the pieces LayOutScopeScreen produces for busses, fader, virtual and control bays. Two small
 * helpers find pieces by image name or by text, so a test can pick pieces out without relying on
 * their order. The last test checks that huge counts still return a short list.
 */
#include "ChannelScopeScreen.h"

#include "qiro_testkit/IdTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

namespace {

using namespace qiro::channelscope;
using qiro::drawing::Box;

// Written from the screen's parameter table. Ids 4 and 8 both set the channel button kinds, so
// the table is checked once with each.
TEST(ScopeScreenParametersTest, IdsReachTheirMembers)
{
    using P = ScopeScreenParameters;
    using Ints = std::vector<int>;
    using Texts = std::vector<std::wstring>;
    // The table is run twice, once with each channel kinds id, and every other entry stays the
    // same.
    for (const int kindsId : {4, 8}) {
        SCOPED_TRACE(testing::Message() << "channel button kinds at id " << kindsId);
        // Each id is given a value tied to its own number, so a crossed member assignment would
        // show up as a wrong member holding that value.
        qiro_testkit::ExpectIdsReachTheirMembers<P>(
            {
                {1, 1001, &P::selectedBay},
                {2, Texts{L"CH 1"}, &P::channelNames},
                {3, Texts{L"AUX 1"}, &P::busNames},
                {kindsId, Ints{1, 2}, &P::channelKinds},
                {5, Ints{5, 3}, &P::busKinds},
                {6, 1006, &P::bays},
                {7, Texts{L"Layer 1"}, &P::layerNames},
                {9, L"Controlbay", &P::bayType},
                {10, Ints{10, 1}, &P::channelSelected},
                {11, Ints{11, 1}, &P::busSelected},
                {12, Texts{L"Strip 1"}, &P::controlBayNames},
                {13, Ints{13, 1}, &P::busColourKinds},
                {14, 1014, &P::showLastLayer},
                {15, L"Ky6", &P::model},
                {16, Ints{16, 1}, &P::layersPerBay},
            },
            SetScopeScreenParameter);
    }
}

TEST(ScopeScreenParametersTest, ListedIdsTakeTheirKind)
{
    ScopeScreenParameters p;
    const std::vector<int> ints{1, 2};
    const std::vector<std::wstring> texts{L"a"};
    const std::wstring text = L"Faderbay";
    // Plain integer ids take a single integer and refuse an integer vector.
    for (int id : {1, 6, 14}) {
        EXPECT_TRUE(SetScopeScreenParameter(p, static_cast<std::int16_t>(id), qiro::ValueCell(3))) << id;
        EXPECT_FALSE(SetScopeScreenParameter(p, static_cast<std::int16_t>(id), qiro::ValueCell(ints))) << id;
    }
    for (int id : {4, 5, 8, 10, 11, 13, 16}) {
        EXPECT_TRUE(SetScopeScreenParameter(p, static_cast<std::int16_t>(id), qiro::ValueCell(ints))) << id;
        EXPECT_FALSE(SetScopeScreenParameter(p, static_cast<std::int16_t>(id), qiro::ValueCell(texts))) << id;
    }
    for (int id : {2, 3, 7, 12}) {
        EXPECT_TRUE(SetScopeScreenParameter(p, static_cast<std::int16_t>(id), qiro::ValueCell(texts))) << id;
        EXPECT_FALSE(SetScopeScreenParameter(p, static_cast<std::int16_t>(id), qiro::ValueCell(text))) << id;
    }
    for (int id : {9, 15}) {
        EXPECT_TRUE(SetScopeScreenParameter(p, static_cast<std::int16_t>(id), qiro::ValueCell(text))) << id;
        EXPECT_FALSE(SetScopeScreenParameter(p, static_cast<std::int16_t>(id), qiro::ValueCell(3))) << id;
    }
    // Ids outside 1 to 16 are refused even with a cell of an accepted kind.
    for (int id : {0, 17, -1, 100}) EXPECT_FALSE(SetScopeScreenParameter(p, static_cast<std::int16_t>(id), qiro::ValueCell(3)));
    EXPECT_EQ(ScopeScreenParameters{}.selectedBay, -1);
    p.channelKinds.clear();
    EXPECT_TRUE(SetScopeScreenParameter(p, 8, qiro::ValueCell(std::vector<int>{7})));
    EXPECT_EQ(p.channelKinds, std::vector<int>{7}); // ids 4 and 8 set the same list
}

// Here layerNames is a count, and the test fills that many placeholder names.
struct RowsCase {
    const wchar_t* model;
    int bay;
    std::vector<int> layers;
    int showLastLayer;
    int layerNames;
    LayerRows expected;
};

TEST(LayerRowsTest, ModelBayLayersAndHiddenLastLayer)
{
    // Worked traces: Ky5k bay 3 takes element 2 of {2, 3, 4, 2}, giving 4 rows. The largest
    // element is 4, so top = 250 - 50 x 4 = 50. With no layersPerBay, Ky6 takes the 3 layer names
    // and drops the last unless showLastLayer is set (2 or 3 rows), while Ky3k keeps both of its
    // 2. With an empty model, the 2 names win over layersPerBay {9}. A max of -4 puts the top at
    // 250 + 200 = 450. INT_MAX would give a top far below INT_MIN, so it is clamped to INT_MIN.
    const std::vector<RowsCase> cases = {
        {L"Ky5k", 3, {2, 3, 4, 2}, 0, 0, {4, 4, 50}},
        {L"Ky5k", 2, {2, 3, 4, 2}, 0, 0, {3, 4, 50}},
        {L"Ky4h", 5, {2, 3, 4, 2}, 0, 0, {0, 4, 50}},  // no element for bay 5: no rows
        {L"Ky7k", 4, {2, 3}, 0, 0, {3, 3, 100}},
        {L"Ky7k", 3, {2, 3}, 0, 0, {0, 3, 100}},
        {L"Ky7k", 6, {2, 3}, 0, 0, {0, 3, 100}},
        {L"Ky7k", -1, {}, 0, 5, {0, 0, 250}},
        {L"Ky6", 1, {}, 0, 3, {2, 3, 100}},
        {L"Ky6", 1, {}, 1, 3, {3, 3, 100}},
        {L"Ky6h", 1, {}, 0, 0, {0, 0, 250}},            // never below 0
        {L"Ky2", 1, {}, 0, 1, {0, 1, 200}},
        {L"Ky3k", 1, {}, 0, 2, {2, 2, 150}},
        {L"", 1, {9}, 0, 2, {2, 2, 150}},
        {L"Ky5k", 1, {-4}, 0, 0, {0, -4, 450}},
        {L"Ky5k", 3, {INT_MAX}, 0, 0, {INT_MAX, INT_MAX, INT_MIN}}, // T kept within int
    };
    for (const RowsCase& c : cases) {
        ScopeScreenParameters p;
        p.model = c.model;
        p.selectedBay = c.bay;
        p.layersPerBay = c.layers;
        p.showLastLayer = c.showLastLayer;
        p.layerNames.assign(static_cast<std::size_t>(c.layerNames), L"L");
        EXPECT_EQ(LayerRowsOf(p), c.expected) << c.model << " bay " << c.bay;
    }
}

// Matching is case-sensitive: "faderbay" is Other. Names carrying "Virtual Bay", such as "Left
// Virtual Bay", map to VirtualBay.
TEST(ScopeScreenTest, BayTypesAndBayTexts)
{
    EXPECT_EQ(BayTypeOf(L"Faderbay"), BayType::Faderbay);
    EXPECT_EQ(BayTypeOf(L"Left Virtual Bay"), BayType::VirtualBay);
    EXPECT_EQ(BayTypeOf(L"Controlbay"), BayType::Controlbay);
    EXPECT_EQ(BayTypeOf(L"BussesBay"), BayType::BussesBay);
    EXPECT_EQ(BayTypeOf(L"faderbay"), BayType::Other);
    EXPECT_EQ(BayTypeOf(L""), BayType::Other);
    EXPECT_EQ(BayText(L"Ky6", 3, 3), L"BAY 3");
    EXPECT_EQ(BayText(L"Ky7k", 1, 5), L"BAY 1");
    // On Ky5k and Ky2k the last bay reads "V BAY" and the others "BAY n", while Ky6 and Ky7k
    // number every bay. Ky1 and the empty model get no text.
    EXPECT_EQ(BayText(L"Ky5k", 4, 4), L"V BAY");
    EXPECT_EQ(BayText(L"Ky5k", 3, 4), L"BAY 3");
    EXPECT_EQ(BayText(L"Ky2k", 2, 2), L"V BAY");
    EXPECT_EQ(BayText(L"Ky1", 1, 2), L"");
    EXPECT_EQ(BayText(L"", 1, 2), L"");
}

// Compares by string content, not by pointer, and skips pieces with no image.
std::vector<const ScreenPiece*> WithImage(const std::vector<ScreenPiece>& pieces, const std::wstring& image)
{
    std::vector<const ScreenPiece*> found;
    for (const ScreenPiece& piece : pieces) {
        if (piece.image != nullptr && image == piece.image) found.push_back(&piece);
    }
    return found;
}

// Returns the first piece with exactly this text, or null when none has it.
const ScreenPiece* WithText(const std::vector<ScreenPiece>& pieces, const std::wstring& text)
{
    for (const ScreenPiece& piece : pieces) {
        if (piece.text == text) return &piece;
    }
    return nullptr;
}

TEST(ScopeScreenTest, BussesBayDrawsBusRowLowerPairAndBays)
{
    ScopeScreenParameters p;
    p.bayType = L"BussesBay";
    p.busNames = {L"AUX 1", L"AUX 2", L"AUX 3"};
    p.busColourKinds = {0, 1, 9};
    p.busKinds = {2, 0, 1};
    p.busSelected = {0, 1};
    p.bays = 3;
    p.selectedBay = 2;
    p.model = L"Ky6";
    const auto pieces = LayOutScopeScreen(p, 800);
    // Three bus pieces, three pieces for the lower ALL/NONE pair, then three bays.
    ASSERT_EQ(pieces.size(), 3u + 3u + 3u);
    // bus 0 is wide and lit through bus 1; its text in the lit kind-0 colour
    EXPECT_EQ(std::wstring(pieces[0].image), L"SCREEN CHANNEL SCOPE Setup Wide Green Label Button ON");
    EXPECT_EQ(pieces[0].colour, Fixed(kLitBusText));
    EXPECT_EQ(pieces[1].image, nullptr); // kind 0: no button, but its name
    EXPECT_EQ(pieces[1].colour, Fixed(Rgb{38, 128, 38}));
    EXPECT_EQ(std::wstring(pieces[2].image), L"SCREEN CHANNEL SCOPE Setup Label Grey Button OFF");
    EXPECT_EQ(pieces[2].colour, kKeep); // another colour kind keeps the last colour
    // The lower pair starts here: its image at (500, 250), with its ALL BUSSES text boxed to the
    // left of it.
    EXPECT_EQ(pieces[3].x, 500);
    EXPECT_EQ(pieces[3].y, 250);
    EXPECT_EQ(pieces[5].text, L"ALL BUSSES");
    EXPECT_EQ(pieces[5].textBox, (Box{400, 250, 500, 300}));
    EXPECT_EQ(pieces[7].text, L"BAY 2");
    EXPECT_EQ(std::wstring(pieces[7].image), L"SCREEN CHANNEL SCOPE Setup Grey Button ON");
    EXPECT_EQ(pieces[7].colour, kBlack);
    // Bays step 50, so bay 2 sits at 600 and bay 3 at 650.
    EXPECT_EQ(pieces[8].x, 650);
}

TEST(ScopeScreenTest, FaderbayGridLitWideAndTallButtons)
{
    ScopeScreenParameters p;
    p.bayType = L"Faderbay";
    p.model = L"Ky6";
    p.showLastLayer = 1;
    p.layerNames = {L"L1", L"L2", L"L3"};
    p.channelKinds = {1, 1, 1, 2, 0, 1, 1, 1, 3};
    p.channelNames = {L"C1", L"C2"}; // the others have no name
    p.channelSelected = {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    p.channelSelected[16] = 1;
    const auto pieces = LayOutScopeScreen(p, 800);
    // Ky6 with showLastLayer 1 and three names gives 3 rows, so the three-layer background is
    // chosen.
    EXPECT_EQ(WithImage(pieces, L"SCREEN CHANNEL SCOPE Setup 3 Layers BG").size(), 1u);
    ASSERT_NE(WithText(pieces, L"L3"), nullptr);
    // Layer names form a column at x 400, one row per 50 pixels from the top at 100. Layer 3 sits
    // at y 200.
    EXPECT_EQ(WithText(pieces, L"L3")->textBox, (Box{400, 200, 450, 250}));
    const auto wide = WithImage(pieces, L"SCREEN CHANNEL SCOPE Setup Wide Grey Button ON");
    ASSERT_EQ(wide.size(), 1u);
    // The grid has eight 50-pixel columns. The wide button at slot 3 is lit although only slot 4,
    // beside it, is selected.
    EXPECT_EQ(wide[0]->x, 150);
    EXPECT_EQ(wide[0]->y, 100);
    EXPECT_EQ(wide[0]->colour, kBlack);
    const auto tall = WithImage(pieces, L"SCREEN CHANNEL SCOPE Setup Tall Grey Button ON");
    ASSERT_EQ(tall.size(), 1u);
    // Slot 8 starts the second row at y 150. The tall button there is lit through slot 16, the
    // slot below it.
    EXPECT_EQ(tall[0]->x, 0);
    EXPECT_EQ(tall[0]->y, 150);
    // six single buttons and both ALL/NONE pairs
    EXPECT_EQ(WithImage(pieces, L"SCREEN CHANNEL SCOPE Setup Grey Button OFF").size(), 6u + 2u + 2u);
    EXPECT_NE(WithText(pieces, L"ALL BUSSES"), nullptr);
    // a virtual bay: the layer background but no layer names
    p.bayType = L"Right Virtual Bay";
    const auto virtualPieces = LayOutScopeScreen(p, 800);
    EXPECT_EQ(WithImage(virtualPieces, L"SCREEN CHANNEL SCOPE Setup 3 Layers BG").size(), 1u);
    EXPECT_EQ(WithText(virtualPieces, L"L1"), nullptr);
    // no rows: no grid, no upper pair
    p.layerNames.clear();
    const auto noRows = LayOutScopeScreen(p, 800);
    EXPECT_TRUE(WithImage(noRows, L"SCREEN CHANNEL SCOPE Setup Grey Button OFF").size() == 2u);
}

TEST(ScopeScreenTest, ControlbayGridAndLrc)
{
    ScopeScreenParameters p;
    p.bayType = L"Controlbay";
    p.model = L"Ky5k";
    p.selectedBay = 1;
    // Ky5k bay 1 takes its row count from layersPerBay, here 2, so the two-layer background is
    // drawn.
    p.layersPerBay = {2};
    p.controlBayNames.assign(20, L"S");
    p.channelSelected = {0, 1};
    p.busSelected = {1};
    const auto pieces = LayOutScopeScreen(p, 800);
    EXPECT_EQ(WithImage(pieces, L"SCREEN CHANNEL SCOPE Setup 2 Layers BG").size(), 1u);
    // The blue and purple buttons plus the lit green one add up to two rows of eight strips, so
    // only 16 of the 20 names are used.
    EXPECT_EQ(WithImage(pieces, L"SCREEN CHANNEL SCOPE Setup Blue Button OFF").size(), 7u);
    EXPECT_EQ(WithImage(pieces, L"SCREEN CHANNEL SCOPE Setup Purple Button OFF").size(), 8u);
    const auto green = WithImage(pieces, L"SCREEN CHANNEL SCOPE Setup Green Button ON");
    ASSERT_EQ(green.size(), 1u);
    // Slot 1 is selected, and the top is 250 - 50 x 2 = 150.
    EXPECT_EQ(green[0]->x, 50);
    EXPECT_EQ(green[0]->y, 150);
    const ScreenPiece* lrc = WithText(pieces, L"LRC");
    ASSERT_NE(lrc, nullptr);
    EXPECT_EQ(std::wstring(lrc->image), L"SCREEN CHANNEL SCOPE Setup Label Green Button ON");
    // busSelected element 0 lights LRC and gives its text the lit bus colour.
    EXPECT_EQ(lrc->colour, Fixed(kLitBusText));
    EXPECT_EQ(lrc->x, 350);
}

TEST(ScopeScreenTest, HugeCountsReturnAtOnce)
{
    ScopeScreenParameters p;
    p.bayType = L"Faderbay";
    p.model = L"Ky5k";
    p.selectedBay = 3;
    p.layersPerBay = {INT_MAX};
    p.bays = INT_MAX;
    p.channelKinds = {1, 1};
    // The grid stops with the channel kinds and the bay row at the right edge (x = 750 is the
    // last bay drawn); without those limits this would not return.
    const auto pieces = LayOutScopeScreen(p, 800);
    EXPECT_EQ(pieces.size(), 2u + 2u + 3u + 5u);
    // two channels, both ALL/NONE pairs, four bays not selected
    EXPECT_EQ(WithImage(pieces, L"SCREEN CHANNEL SCOPE Setup Grey Button OFF").size(), 2u + 2u + 2u + 4u);
    EXPECT_EQ(pieces.back().x, 750);
    EXPECT_EQ(WithText(pieces, L"V BAY"), nullptr); // the last bay lies far past the right edge
}

} // namespace
