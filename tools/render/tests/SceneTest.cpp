/*
 * Checks the scene parser. SplitWords breaks a line into words and honours quotes and backslash
 * escapes. ParseScene turns text into a Scene whose steps keep file order, with stepLines holding
 * each step's line. Every fault raises a SceneError carrying the line it is on. FramePath names
 * the picture for one frame of several.
 */
#include "Scene.h"

#include <gtest/gtest.h>

#include <cmath>

namespace render {
namespace {

TEST(SceneWords, QuotedWordsKeepBlanksAndEscapes)
{
    // Blanks, tabs and a trailing carriage return separate words; quotes keep blanks inside one
    // word, and an empty pair of quotes yields an empty word.
    const struct {
        const wchar_t* line;
        std::vector<std::wstring> words;
    } cases[] = {
        {L"set 2 string Field", {L"set", L"2", L"string", L"Field"}},
        {L"  set\t2 string \"Field Bright\"\r", {L"set", L"2", L"string", L"Field Bright"}},
        {L"\"a \\\"b\\\" \\\\ c\" \"\"", {L"a \"b\" \\ c", L""}},
        {L"\"1\\n2\\r3\\t4\\u00DC\\u0000\\ud800\"", {std::wstring(L"1\n2\r3\t4\u00dc\0", 9) + wchar_t(0xD800)}},
        // A backslash before anything else, or before fewer than four hex digits, stays.
        {L"\"C:\\x \\u12G4 \\\\n\"", {L"C:\\x \\u12G4 \\n"}},
        {L"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(SplitWords(c.line), c.words) << testing::PrintToString(std::wstring(c.line));
    // An opening quote with no closing one is a fault, not a word running to the end of the line.
    EXPECT_THROW(SplitWords(L"\"open"), SceneError);
}

TEST(Scene, StepsInOrderWithTheirKinds)
{
    // File lines here: the comment is 1, size is 2, the eight sets are 3 to 10, initialise is 11,
    // the blank line is 12, and the two draws are 13 and 14.
    const Scene scene = ParseScene(L"# a scene\n"
                                   L"size 100 82\n"
                                   L"set 1 int -5\n"
                                   L"set 2 uint 0xFFFFFFFF\n"
                                   L"set 3 double nan\n"
                                   L"set 4 string \"Field Bright\"\n"
                                   L"set -2 ints\n"
                                   L"set 6 doubles 1.5 -inf\n"
                                   L"set 7 strings a \"b c\"\n"
                                   L"set 8 list x\n"
                                   L"initialise\n"
                                   L"\n"
                                   L"draw\n"
                                   L"draw timings");
    EXPECT_EQ(scene.width, 100);
    EXPECT_EQ(scene.height, 82);
    // Eleven steps, because only set, initialise and draw lines make steps.
    ASSERT_EQ(scene.steps.size(), 11u);
    EXPECT_EQ(scene.drawCount(), 2);
    auto value = [&](size_t i) { return std::get<SetStep>(scene.steps[i]).value; };
    EXPECT_EQ(std::get<int>(value(0)), -5);
    EXPECT_EQ(std::get<unsigned int>(value(1)), 0xFFFFFFFFu);
    EXPECT_TRUE(std::isnan(std::get<double>(value(2))));
    EXPECT_EQ(std::get<std::wstring>(value(3)), L"Field Bright");
    // Set ids may be negative, and a list kind given with no values is an empty list.
    EXPECT_EQ(std::get<SetStep>(scene.steps[4]).id, -2);
    EXPECT_TRUE(std::get<std::vector<int>>(value(4)).empty());
    EXPECT_EQ(std::get<std::vector<double>>(value(5)).size(), 2u);
    EXPECT_TRUE(std::isinf(std::get<std::vector<double>>(value(5))[1]));
    EXPECT_EQ(std::get<std::vector<std::wstring>>(value(6)), (std::vector<std::wstring>{L"a", L"b c"}));
    EXPECT_EQ(std::get<std::list<std::wstring>>(value(7)), std::list<std::wstring>{L"x"});
    EXPECT_TRUE(std::holds_alternative<InitialiseStep>(scene.steps[8]));
    EXPECT_FALSE(std::get<DrawStep>(scene.steps[9]).timings);
    EXPECT_TRUE(std::get<DrawStep>(scene.steps[10]).timings);
    // The file line of each step: the comment, the size and the blank line are no steps.
    EXPECT_EQ(scene.stepLines, (std::vector<int>{3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14}));
}

TEST(Scene, SetValuesCharsAndSizedInitialise)
{
    // setvalues takes a kind, a count of ids, that many ids, then every remaining word as a value:
    // "ints 3 1 2 65535 7 8" gives ids 1, 2 and 65535 with values 7 and 8, and "doubles 2 4 5"
    // gives two ids and no values.
    const Scene scene = ParseScene(L"size 10 10\n"
                                   L"setvalues ints 3 1 2 65535 7 8\n"
                                   L"setvalues strings 0 \"x\"\n"
                                   L"setvalues doubles 2 4 5\n"
                                   L"set 9 chars \"Gain\"\n"
                                   L"initialise 0 0\n"
                                   L"initialise 4000 3000\n"
                                   L"initialise\n");
    ASSERT_EQ(scene.steps.size(), 7u);
    const auto& ints = std::get<SetValuesStep>(scene.steps[0]);
    // These ids are unsigned 16-bit, so 65535 fits here, while a set id of 40000 faults below.
    EXPECT_EQ(ints.ids, (std::vector<std::uint16_t>{1, 2, 65535}));
    EXPECT_EQ(std::get<std::vector<int>>(ints.values), (std::vector<int>{7, 8}));
    const auto& strings = std::get<SetValuesStep>(scene.steps[1]);
    EXPECT_TRUE(strings.ids.empty());
    EXPECT_EQ(std::get<std::vector<std::wstring>>(strings.values), std::vector<std::wstring>{L"x"});
    EXPECT_TRUE(std::get<std::vector<double>>(std::get<SetValuesStep>(scene.steps[2]).values).empty());
    EXPECT_EQ(std::get<CharsText>(std::get<SetStep>(scene.steps[3]).value).text, L"Gain");
    const auto& empty = std::get<InitialiseStep>(scene.steps[4]);
    EXPECT_EQ(empty.width, 0);
    EXPECT_EQ(empty.height, 0);
    EXPECT_EQ(std::get<InitialiseStep>(scene.steps[5]).width, 4000);
    // A bare initialise leaves width empty, unlike an explicit 0 0.
    EXPECT_FALSE(std::get<InitialiseStep>(scene.steps[6]).width.has_value());
}

TEST(Scene, FaultsNameTheirLine)
{
    const struct {
        const wchar_t* text;
        int line;
    } cases[] = {
        {L"set 1 int 1", 1},                      // no size
        {L"size 10\n", 1},                        // size needs two numbers
        {L"size 10 10\nset 1 int 1.5", 2},        // not a whole number
        {L"size 10 10\nset 40000 int 1", 2},      // id beyond 16 bits
        {L"size 10 10\nset 1 int 3000000000", 2}, // beyond int
        {L"size 10 10\nset 1 colour red", 2},     // unknown kind
        {L"size 10 10\nset 1 int", 2},            // no value
        {L"size 10 10\nset 1 double 1 2", 2},     // two values for one
        {L"size 10 10\n\njump", 3},               // unknown command
        {L"size 10 10\ndraw twice", 2},
        {L"size 10 10\nset 1 string \"open", 2},
        {L"size 0 10", 1},
        {L"size 10 10\nsetvalues list 0", 2},      // only ints, doubles or strings
        {L"size 10 10\nsetvalues ints 3 1 2", 2},  // fewer ids than said
        {L"size 10 10\nsetvalues ints 1 -1 5", 2}, // SetValues ids are unsigned
        {L"size 10 10\ninitialise 10", 2},
        {L"size 10 10\ninitialise 5000 10", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.text)));
        try {
            ParseScene(c.text);
            ADD_FAILURE() << "no fault found";
        } catch (const SceneError& error) {
            EXPECT_EQ(error.line(), c.line) << error.what();
        }
    }
}

TEST(Scene, FramePaths)
{
    // A single frame keeps the path as given. With several frames, the index goes in zero-padded
    // to three digits before .png, which is added when missing: frame 12 of 20 from C:\p\out gives
    // out-012.png.
    EXPECT_EQ(FramePath(L"out.png", 1, 1), L"out.png");
    EXPECT_EQ(FramePath(L"out.png", 2, 3), L"out-002.png");
    EXPECT_EQ(FramePath(L"C:\\p\\out", 12, 20), L"C:\\p\\out-012.png");
}

} // namespace
} // namespace render
