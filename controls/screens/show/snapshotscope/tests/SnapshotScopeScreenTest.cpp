/*
 * Tests the snapshot-scope screen's pure helpers without drawing anything: the id table behind
 * SetScopeParameter, the box, highlight and outline that LayOutBlock gives a block for a state,
 * the icons BlockIcons picks from a model and from flags, and the isolation-copy image and marker
 * position. Each test starts from a default ScopeParameters and sets only the fields it checks, so
 * no test depends on another.
 */
#include "SnapshotScopeScreen.h"

#include "qiro_testkit/IdTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

namespace {

using namespace qiro::snapshotscope;
using qiro::drawing::Box;

// Written from the screen's parameter table: every id of each run has its row, set to
// 1000 + id.
TEST(ScopeParametersTest, IdsReachTheirMembers)
{
    using P = ScopeParameters;
    // Each row holds an id, the value written for it and the member that value must reach; 160 and
    // 161 are the two single ids, and only 161 takes a text.
    std::vector<qiro_testkit::IdRow<P>> rows = {
        {160, 1160, &P::shown},
        {161, L"Ky5k", &P::model},
    };
    // Maps ids first..last onto consecutive elements of one array member: id 20 reaches
    // inputFlags[0] and id 33 reaches inputFlags[13]. The value 1000 + id differs for every row,
    // so an id wired to the wrong element shows up as a wrong value there.
    const auto addRun = [&rows](int first, int last, auto P::*array) {
        for (int id = first; id <= last; ++id) {
            rows.push_back({id, 1000 + id, qiro_testkit::ElementOf(array, static_cast<std::size_t>(id - first))});
        }
    };
    addRun(1, 11, &P::blockStates);
    addRun(20, 33, &P::inputFlags);
    addRun(40, 55, &P::aux1);
    addRun(60, 75, &P::aux2);
    addRun(80, 86, &P::inputStripFlags);
    addRun(90, 98, &P::outputFlags);
    addRun(100, 106, &P::outputProcessingFlags);
    addRun(110, 117, &P::effectsFlags);
    addRun(120, 135, &P::dynamicEqBands);
    addRun(140, 150, &P::isolationCopy);
    // Hands the whole table to the testkit helper together with the setter under test.
    qiro_testkit::ExpectIdsReachTheirMembers(rows, SetScopeParameter);
}

TEST(ScopeParametersTest, ListedIdsTakeIntegersOnlyTheModelTakesAText)
{
    // The same runs as the table above, plus 160; 161 is left out because it takes a text, not an
    // integer.
    const std::vector<std::pair<int, int>> listed = {{1, 11}, {20, 33}, {40, 55}, {60, 75}, {80, 86},
                                                     {90, 98}, {100, 106}, {110, 117}, {120, 135}, {140, 150},
                                                     {160, 160}};
    const std::wstring model = L"Ky5k";
    // The sweep from -10 to 300 covers ids below, between and above every listed range.
    for (int id = -10; id <= 300; ++id) {
        // A fresh set of parameters for each id, so earlier writes cannot change the result.
        ScopeParameters p;
        const bool isListed = std::any_of(listed.begin(), listed.end(),
                                          [id](const auto& range) { return id >= range.first && id <= range.second; });
        // An integer is accepted exactly at listed ids; 161 rejects it.
        EXPECT_EQ(SetScopeParameter(p, static_cast<std::int16_t>(id), qiro::ValueCell(5)), isListed) << id;
        // A text is accepted only at 161.
        EXPECT_EQ(SetScopeParameter(p, static_cast<std::int16_t>(id), qiro::ValueCell(model)), id == 161) << id;
    }
    ScopeParameters p;
    // The last id of several runs reaches the last element of its array (11 reaches
    // blockStates[10], 135 reaches dynamicEqBands[15]), 94 reaches outputFlags[4], and -1 at id
    // 150 shows that a negative value is stored as given.
    EXPECT_TRUE(SetScopeParameter(p, 11, qiro::ValueCell(2)));
    EXPECT_TRUE(SetScopeParameter(p, 33, qiro::ValueCell(3)));
    EXPECT_TRUE(SetScopeParameter(p, 55, qiro::ValueCell(4)));
    EXPECT_TRUE(SetScopeParameter(p, 94, qiro::ValueCell(6)));
    EXPECT_TRUE(SetScopeParameter(p, 135, qiro::ValueCell(7)));
    EXPECT_TRUE(SetScopeParameter(p, 150, qiro::ValueCell(-1)));
    EXPECT_TRUE(SetScopeParameter(p, 161, qiro::ValueCell(model)));
    EXPECT_EQ(p.blockStates[10], 2);
    EXPECT_EQ(p.inputFlags[13], 3);
    EXPECT_EQ(p.aux1[15], 4);
    EXPECT_EQ(p.outputFlags[4], 6);
    EXPECT_EQ(p.dynamicEqBands[15], 7);
    EXPECT_EQ(p.isolationCopy[10], -1);
    EXPECT_EQ(p.model, model);
}

// One expected result of LayOutBlock: a block number, a state, whether a highlight is expected and
// the expected block box.
struct HighlightCase {
    int block;
    int state;
    bool highlighted;
    Box box;
};

TEST(LayOutBlockTest, WhichStatesHighlightAndHowTheBottomRises)
{
    // Blocks 1 and 11 highlight for state 2 but not for 1 or -1, and their bottom rises by 4 px
    // (48 to 44, 248 to 244); block 7 highlights for 1 and -1 but not 0, and its bottom rises by 5
    // px (48 to 43). Blocks 1 and 6 sit at x 8 to 92, blocks 7 to 11 at x 108 to 192.
    const std::vector<HighlightCase> cases = {
        {1, 1, false, {8, 1, 92, 48}},     {1, 2, true, {8, 1, 92, 44}},      {1, -1, false, {8, 1, 92, 48}},
        {6, 2, true, {8, 247, 92, 293}},   {7, 1, true, {108, 1, 192, 43}},   {7, -1, true, {108, 1, 192, 43}},
        {7, 0, false, {108, 1, 192, 48}},  {9, 5, true, {108, 97, 192, 143}}, {10, 2, true, {108, 147, 192, 193}},
        {11, 1, false, {108, 197, 192, 248}}, {11, 2, true, {108, 197, 192, 244}},
    };
    for (const HighlightCase& c : cases) {
        const BlockFrame frame = LayOutBlock(c.block, c.state);
        EXPECT_EQ(frame.box, c.box) << c.block << " " << c.state;
        EXPECT_EQ(frame.highlight.has_value(), c.highlighted) << c.block << " " << c.state;
        if (frame.highlight) {
            // The highlight is the block box grown by 3 px on every side: {8, 1, 92, 44} gives {5,
            // -2, 95, 47}.
            EXPECT_EQ(*frame.highlight, (Box{c.box.left - 3, c.box.top - 3, c.box.right + 3, c.box.bottom + 3}));
        }
    }
    // With state 0 the outline colour still depends on the block: blocks 1, 8 and 11 each get a
    // different one.
    EXPECT_EQ(LayOutBlock(1, 0).outline, (Rgb{77, 125, 163}));
    EXPECT_EQ(LayOutBlock(8, 0).outline, (Rgb{151, 70, 61}));
    EXPECT_EQ(LayOutBlock(11, 0).outline, (Rgb{120, 120, 120}));
}

// Counts the icons drawn from one image list; the model test checks its results by such counts.
int CountList(const std::vector<ScopeIcon>& icons, const std::wstring& list)
{
    return static_cast<int>(std::count_if(icons.begin(), icons.end(), [&](const ScopeIcon& i) { return i.list == list; }));
}

struct ModelCase {
    const wchar_t* model;
    int secondAuxMarkers;
    bool fx5to8;
    bool dynamicEq;
    int bands;
    const wchar_t* lastBusFont;
};

TEST(BlockIconsTest, ModelsDecideMarkersEffectsAndDynamicEq)
{
    // The lowercase "ky3k" gets the results of Ky6 and of the empty model, not those of Ky3k, so
    // model matching is case-sensitive.
    const std::vector<ModelCase> cases = {
        {L"Ky1", 8, false, false, 16, L"BUS Font 24"},  {L"Ky2k", 8, false, true, 8, L"BUS Font 24"},
        {L"Ky3k", 8, false, true, 8, L"BUS Font 24"},   {L"Ky5k", 16, true, true, 16, L"BUS Font 32"},
        {L"Ky7k", 16, true, true, 16, L"BUS Font 32"},  {L"Ky6", 16, true, false, 16, L"BUS Font 32"},
        {L"", 16, true, false, 16, L"BUS Font 32"},     {L"ky3k", 16, true, false, 16, L"BUS Font 32"},
    };
    for (const ModelCase& c : cases) {
        ScopeParameters p;
        p.model = c.model;
        const auto block4 = BlockIcons(p, 4);
        // Block 4 has 16 AUX markers whatever the model.
        EXPECT_EQ(CountList(block4, L"SnapshotScope AUX"), 16);
        const auto block5 = BlockIcons(p, 5);
        EXPECT_EQ(CountList(block5, L"SnapshotScope AUX"), c.secondAuxMarkers) << c.model;
        EXPECT_EQ(CountList(block5, c.lastBusFont), 1) << c.model;
        // Exactly one base-line icon is drawn: the "8" variant for models with 8 second-AUX
        // markers, the plain one otherwise.
        const bool small = c.secondAuxMarkers == 8;
        EXPECT_EQ(CountList(block5, L"BUS Base Line 8"), small ? 1 : 0) << c.model;
        EXPECT_EQ(CountList(block5, L"BUS Base Line"), small ? 0 : 1) << c.model;
        const auto block10 = BlockIcons(p, 10);
        // Block 10 has 8 icons, one of them FX8, for models with the extra effects, and 4 icons
        // otherwise.
        EXPECT_EQ(block10.size(), c.fx5to8 ? 8u : 4u) << c.model;
        EXPECT_EQ(CountList(block10, L"SnapshotScope FX8"), c.fx5to8 ? 1 : 0) << c.model;
        // Band count and dynamic-EQ block are independent: Ky1 and Ky6 have no such block yet
        // still count 16 DEQ icons, while Ky2k and Ky3k have the block with 8.
        EXPECT_EQ(HasDynamicEqBlock(c.model), c.dynamicEq) << c.model;
        EXPECT_EQ(CountList(BlockIcons(p, 11), L"SnapshotScope DEQ"), c.bands) << c.model;
    }
}

TEST(BlockIconsTest, FlagsPickImagesAndPlaces)
{
    ScopeParameters p;
    p.inputFlags[0] = 1;  // IN12 in scope
    p.inputFlags[10] = 1; // COMP
    p.aux1[3] = 5;
    p.dynamicEqBands[5] = -1;
    p.effectsFlags[5] = 1;
    // The asserted images show that input and effect flags of 1 pick image 0 while a 0 picks image
    // 1, and that a nonzero aux or dynamic-EQ value (5, -1) picks image 1 while a 0 picks image 0.
    const auto block1 = BlockIcons(p, 1);
    ASSERT_EQ(block1.size(), 9u);
    EXPECT_EQ(std::wstring(block1[0].list), L"SnapshotScope Input IN12");
    EXPECT_EQ(block1[0].index, 0);
    EXPECT_EQ(block1[1].index, 1); // GAIN out of scope
    EXPECT_EQ(block1[8].x, 71);
    EXPECT_EQ(block1[8].y, 32);
    const auto block3 = BlockIcons(p, 3);
    // inputFlags[10] drives the third icon of block 3, not an icon of block 1.
    EXPECT_EQ(std::wstring(block3[2].list), L"SnapshotScope Input COMP");
    EXPECT_EQ(block3[2].index, 0);
    const auto block4 = BlockIcons(p, 4);
    EXPECT_EQ(block4[3].index, 1);
    EXPECT_EQ(block4[3].x, 26);
    EXPECT_EQ(block4[2].index, 0);
    const auto block11 = BlockIcons(p, 11);
    EXPECT_EQ(block11[5].index, 1);
    EXPECT_EQ(block11[5].x, 132);
    EXPECT_EQ(block11[5].y, 215);
    const auto block10 = BlockIcons(p, 10);
    EXPECT_EQ(block10[5].index, 0);
    EXPECT_EQ(block10[5].x, 131);
    EXPECT_EQ(block10[5].y, 167);
    // the output GATE icon only with id 106
    EXPECT_EQ(BlockIcons(p, 9).size(), 2u);
    // outputProcessingFlags[6] is id 106, the last id of the run that starts at 100.
    p.outputProcessingFlags[6] = 1;
    const auto block9 = BlockIcons(p, 9);
    ASSERT_EQ(block9.size(), 3u);
    EXPECT_EQ(block9[2].x, 164);
    EXPECT_EQ(block9[2].index, 1);
}

TEST(IsolationCopyTest, ValuesAndPlaces)
{
    // 0 gives no image, 1 gives image 7, and every other value, negative ones and INT_MIN
    // included, gives image 8.
    EXPECT_FALSE(IsolationCopyImage(0).has_value());
    EXPECT_EQ(IsolationCopyImage(1), 7);
    EXPECT_EQ(IsolationCopyImage(5), 8);
    EXPECT_EQ(IsolationCopyImage(-1), 8);
    EXPECT_EQ(IsolationCopyImage(INT_MIN), 8);
    // Blocks 1 to 6 put the marker at x 9, blocks 7 to 11 at x 109, each column starting again at
    // y 2.
    EXPECT_EQ(IsolationCopyMarkerAt(1), (Point{9, 2}));
    EXPECT_EQ(IsolationCopyMarkerAt(6), (Point{9, 249}));
    EXPECT_EQ(IsolationCopyMarkerAt(7), (Point{109, 2}));
    EXPECT_EQ(IsolationCopyMarkerAt(11), (Point{109, 199}));
}

} // namespace
