// Layout files: the selection rules for layouts of differing sizes, and the demo installation's
// keyboard.xml read through the "Xml" service as the plug-in reads it.

#include "DeskModel.h"
#include "KeyboardLayouts.h"

#include "qiro_test/paths.h"
#include "xmlservice/XmlService.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using keyboard::LayoutDescription;

TEST(LayoutSelection, KeepsLayoutsSizedLikeTheFirstByName)
{
    // The cases show the rules: layouts are taken in name order, the first usable one sets the key
    // and level counts, and any later layout of another size, or of a name already taken, is
    // dropped.
    const LayoutDescription english = keyboard_test::layoutDescription(L"English", 1, 4, 3);
    struct Case {
        const char* what;
        std::vector<LayoutDescription> layouts;
        std::vector<std::wstring> kept;
    };
    LayoutDescription germanTwoLevels = keyboard_test::layoutDescription(L"German", 1, 4, 2);
    LayoutDescription germanFiveKeys = keyboard_test::layoutDescription(L"German", 1, 5, 3);
    LayoutDescription second = keyboard_test::layoutDescription(L"English", 50, 4, 3);
    LayoutDescription empty{L"Danish", {}};
    LayoutDescription noValues = keyboard_test::layoutDescription(L"Czech", 1, 4, 0);
    const Case cases[] = {
        {"one", {english}, {L"English"}},
        {"same sizes", {keyboard_test::layoutDescription(L"German", 1, 4, 3), english}, {L"English", L"German"}},
        {"fewer levels", {germanTwoLevels, english}, {L"English"}},
        {"more keys", {english, germanFiveKeys}, {L"English"}},
        {"second of a name", {english, second}, {L"English"}},
        // Without keys or values a layout sizes nothing; the next by name takes its place.
        {"empty sorting first", {empty, noValues, english}, {L"English"}},
        {"none usable", {empty, noValues}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const keyboard::LayoutSelection selection = keyboard::selectLayouts(c.layouts);
        std::vector<std::wstring> kept;
        // selection.layouts is iterated in name order: German given before English still comes out
        // as "English", "German".
        for (const auto& [name, record] : selection.layouts) kept.push_back(name);
        EXPECT_EQ(kept, c.kept);
        // problems is empty exactly when every layout given was kept.
        EXPECT_EQ(selection.problems.empty(), c.kept.size() == c.layouts.size());
    }
    // The first of two layouts of one name wins.
    EXPECT_EQ(keyboard::selectLayouts({english, second}).layouts.at(L"English").scanCodes.front(), 1);
}

TEST(LayoutSelection, LevelsFollowTheFirstKey)
{
    // The first key has three values, so the layout has three levels. The second key has too few
    // values and the third has an extra one.
    LayoutDescription layout{L"English", {{10, {L"a", L"A", L"A"}}, {11, {L"b"}}, {12, {L"c", L"C", L"C", L"extra"}}}};
    const keyboard::KeyboardLayoutRecord record = keyboard::buildLayout(layout);
    EXPECT_EQ(record.scanCodes, (std::vector<long>{10, 11, 12}));
    ASSERT_EQ(record.levelCount(), 3u);
    EXPECT_EQ(record.levels[0], (std::vector<std::wstring>{L"a", L"b", L"c"}));
    // The missing values become empty strings, and the fourth value of the third key is dropped.
    EXPECT_EQ(record.levels[1], (std::vector<std::wstring>{L"A", L"", L"C"}));
    EXPECT_EQ(record.levels[2], (std::vector<std::wstring>{L"A", L"", L"C"}));
}

TEST(DemoKeyboardFile, HoldsTwoFullLayoutsInTheOnScreenOrder)
{
    xmlservice::XmlService xml;
    auto document = xml.createDocument();
    // The file is read through the Xml service, as the plug-in reads it.
    document->load(qiro_test::sourcePath(L"demo/installation/system/keyboard/keyboard.xml"));
    auto root = document->getRootNode(L"Keyboards");
    const keyboard::KeyboardFile file = keyboard::readKeyboardFile(*root);
    // LastKeyboard and NextKeyboard are read as sets of scan codes.
    EXPECT_EQ(file.lastKeyboardScanCodes, std::set<long>{0xE049});
    EXPECT_EQ(file.nextKeyboardScanCodes, std::set<long>{0xE051});

    const keyboard::LayoutSelection selection = keyboard::selectLayouts(file.layouts);
    EXPECT_TRUE(selection.problems.empty());
    ASSERT_EQ(selection.layouts.size(), 2u);
    // English comes first by name.
    EXPECT_EQ(selection.layouts.begin()->first, L"English");
    for (const auto& [name, layout] : selection.layouts) {
        SCOPED_TRACE(name);
        ASSERT_EQ(layout.keyCount(), 60u);
        ASSERT_EQ(layout.levelCount(), 3u);
        // All 60 scan codes are distinct and none is 0.
        EXPECT_EQ(std::set<long>(layout.scanCodes.begin(), layout.scanCodes.end()).size(), 60u);
        EXPECT_EQ(std::count(layout.scanCodes.begin(), layout.scanCodes.end(), 0L), 0);
        // Function keys where the on-screen keyboard draws them; the space kept as a space.
        const std::pair<std::size_t, const wchar_t*> functions[] = {
            {13, L"backspace"}, {14, L"tab"}, {27, L"enter"}, {28, L"caps"}, {41, L"shift"},
            {52, L"shift"},     {55, L" "},   {58, L"left"},  {59, L"right"}};
        for (const auto& [index, value] : functions) {
            // Each function key has the same value on all three levels.
            for (std::size_t level = 0; level < 3; ++level) EXPECT_EQ(layout.levels[level][index], value) << index;
        }
        EXPECT_EQ(layout.levels[0][15], L"q");
        EXPECT_EQ(layout.levels[1][15], L"Q");
        EXPECT_EQ(layout.levels[2][1], L"1"); // caps lock leaves the digits
        EXPECT_EQ(layout.levels[1][1], L"!");
    }
    // These German positions are checked outside the loop because the loop's checks apply to both
    // layouts.
    EXPECT_EQ(selection.layouts.at(L"German").levels[0][20], L"z");
    EXPECT_EQ(selection.layouts.at(L"German").levels[0][38], L"\u00F6");
}

} // namespace
