/*
 * Checks the text form of scenes. QuoteText must produce a word that SplitWords turns back into
 * the same text, DoubleWord must produce a number that ParseScene reads back exactly with its
 * sign, and FormatScene must produce a scene that parses back to the same steps. The last test
 * feeds in 300 sets from the Fuzzer, so a replay scene repeats the fuzzed calls.
 */
#include "Fuzz.h"
#include "SceneFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace render {
namespace {

TEST(SceneFormat, QuotedTextsEscapeWhatALineCannotHold)
{
    const struct {
        std::wstring text;
        const wchar_t* quoted;
    } cases[] = {
        {L"", L"\"\""},
        {L"Field Bright", L"\"Field Bright\""},
        {L"a\"b\\c", L"\"a\\\"b\\\\c\""},
        {L"A\\nB", L"\"A\\\\nB\""}, // the two characters stay two characters
        {L"1\n2\r3\t", L"\"1\\n2\\r3\\t\""},
        {std::wstring(L"x\0\x7F", 3), L"\"x\\u0000\\u007F\""},
        {L"\u00dcn\u00efc\u00f6d\u00e9 \u65e5\u672c \U0001F3B5",
         L"\"\u00dcn\u00efc\u00f6d\u00e9 \u65e5\u672c \U0001F3B5\""},
        {std::wstring(1, wchar_t(0xD800)) + L"a" + wchar_t(0xDC00), L"\"\\uD800a\\uDC00\""}, // lone surrogates
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QuoteText(c.text), c.quoted);
        EXPECT_EQ(SplitWords(QuoteText(c.text)), std::vector<std::wstring>{c.text});
    }
}

TEST(SceneFormat, DoublesReadBackExactly)
{
    const double values[] = {0.0,
                             -0.0,
                             0.1,
                             -90.0,
                             1e300,
                             -1e-300,
                             std::numeric_limits<double>::denorm_min(),
                             std::numeric_limits<double>::max(),
                             2147483648.0,
                             1.0 / 3.0};
    for (const double value : values) {
        // A size line comes first because a scene without one is a fault.
        const Scene scene = ParseScene(L"size 1 1\nset 1 double " + DoubleWord(value));
        const double read = std::get<double>(std::get<SetStep>(scene.steps[0]).value);
        EXPECT_EQ(read, value);
        // EXPECT_EQ alone cannot tell -0.0 from 0.0, since they compare equal; the sign bit check
        // can.
        EXPECT_EQ(std::signbit(read), std::signbit(value));
    }
    EXPECT_EQ(DoubleWord(std::numeric_limits<double>::quiet_NaN()), L"nan");
    EXPECT_EQ(DoubleWord(-std::numeric_limits<double>::infinity()), L"-inf");
}

// What the fuzzer makes is written and read back to the same steps: a replay scene replays
// the calls that were made.
TEST(SceneFormat, FuzzedStepsReadBackAsTheyWere)
{
    std::vector<IdKind> accepted;
    // One accepted id per kind, with the id equal to the kind's index, so the fuzzer can make
    // steps of every kind.
    for (size_t kind = 0; kind < kKindCount; ++kind) accepted.push_back(IdKind{static_cast<std::int16_t>(kind), kind});
    Fuzzer fuzzer(9, accepted, 120, 90);
    Scene scene{120, 90, fuzzer.FreshControlSteps()};
    for (int i = 0; i < 300; ++i) {
        for (auto& step : fuzzer.NextSet()) scene.steps.push_back(std::move(step));
    }
    const std::wstring text = FormatScene(scene, {L"a comment", L"seed 9"});
    // rfind at position 0 tests a prefix: each given comment becomes a "# " line ahead of the size
    // line.
    EXPECT_EQ(text.rfind(L"# a comment\n# seed 9\nsize 120 90\n", 0), 0u);
    const Scene read = ParseScene(text);
    EXPECT_EQ(read.width, 120);
    EXPECT_EQ(read.height, 90);
    ASSERT_EQ(read.steps.size(), scene.steps.size());
    EXPECT_EQ(FormatScene(read), FormatScene(scene));
    // FormatScene could drop what both sides lack: compare the values themselves too.
    for (size_t i = 0; i < scene.steps.size(); ++i) {
        const auto* written = std::get_if<SetStep>(&scene.steps[i]);
        if (written == nullptr) continue;
        const auto& back = std::get<SetStep>(read.steps[i]);
        EXPECT_EQ(back.id, written->id);
        const auto* number = std::get_if<double>(&written->value);
        // NaN never equals itself, so NaN doubles are checked with isnan. Double lists, which
        // could also hold NaN, are left to the formatted comparison above.
        if (number != nullptr && std::isnan(*number)) {
            EXPECT_TRUE(std::isnan(std::get<double>(back.value)));
        } else if (number == nullptr && !std::holds_alternative<std::vector<double>>(written->value)) {
            EXPECT_EQ(back.value, written->value) << "step " << i + 1;
        }
    }
}

} // namespace
} // namespace render
