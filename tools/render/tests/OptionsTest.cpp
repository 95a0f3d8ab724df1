/*
 * Checks ParseOptions, which fills an Options from the argument list and returns nothing on
 * success or the exact message that names the wrong argument. Render, fuzz and replay modes each
 * take their own arguments. The cases cover positionals, options that need values, number ranges,
 * and options that exclude each other.
 */
#include "Options.h"

#include <gtest/gtest.h>

namespace render {
namespace {

TEST(Options, EachUsageErrorNamesTheArgumentThatIsWrong)
{
    // Numbers are checked whole: a trailing letter, a sign, an empty text or a zero for --size
    // each fail, and the message quotes the rejected text.
    const struct {
        std::vector<std::wstring> args;
        const wchar_t* error;
    } cases[] = {
        {{}, L"no control library is given"},
        {{L"c.dll"}, L"the scene file and the output picture are missing"},
        {{L"c.dll", L"s.scene"}, L"the output picture is missing"},
        {{L"c.dll", L"s.scene", L"o.png", L"x", L"y"}, L"too many arguments: x and y"},
        {{L"c.dll", L"s.scene", L"o.png", L"--frobnicate"}, L"unknown option --frobnicate"},
        {{L"c.dll", L"s.scene", L"o.png", L"--resources"}, L"--resources needs a folder"},
        {{L"c.dll", L"s.scene", L"o.png", L"--product"}, L"--product needs a product name"},
        {{L"c.dll", L"--fuzz"}, L"--fuzz needs a number of parameter sets"},
        {{L"c.dll", L"--fuzz", L"12abc"}, L"--fuzz takes a whole number from 0 to 9223372036854775807, not \"12abc\""},
        {{L"c.dll", L"--fuzz", L"-1"}, L"--fuzz takes a whole number from 0 to 9223372036854775807, not \"-1\""},
        {{L"c.dll", L"--fuzz", L"10", L"--seed", L""}, L"--seed takes a whole number from 0 to 4294967295, not \"\""},
        {{L"c.dll", L"--fuzz", L"10", L"--size", L"100"}, L"--size needs a width and a height"},
        {{L"c.dll", L"--fuzz", L"10", L"--size", L"0", L"5"}, L"--size takes a whole number from 1 to 4096, not \"0\""},
        {{L"c.dll", L"--fuzz", L"10", L"s.scene"}, L"--fuzz takes no scene file or picture: s.scene"},
        {{L"c.dll", L"--fuzz", L"10", L"--replay", L"r.scene"}, L"--fuzz and --replay cannot be used together"},
        {{L"c.dll", L"--replay", L"r.scene", L"o.png"}, L"--replay takes no scene file or picture: o.png"},
        {{L"c.dll", L"--replay"}, L"--replay needs a scene file"},
        {{L"c.dll", L"--fuzz", L"10", L"--dictionary"}, L"--dictionary needs a scene file"},
        {{L"c.dll", L"--replay", L"r.scene", L"--dictionary", L"d.scene"}, L"--dictionary is for --fuzz only"},
        {{L"c.dll", L"s.scene", L"o.png", L"--dictionary", L"d.scene"}, L"--dictionary is for --fuzz only"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        // A fresh Options for each case, so no field set by one parse can hide the next case's
        // fault.
        Options options;
        EXPECT_EQ(ParseOptions(c.args, options), std::optional<std::wstring>(c.error));
    }
}

TEST(Options, EachModeTakesItsArguments)
{
    Options render;
    // A field that no argument sets is left as it was: the preset resources survive a parse
    // without --resources.
    render.resources = L"default";
    // Options may come before the positionals; the first positional is the control library, then
    // the scene and the picture.
    ASSERT_EQ(ParseOptions({L"c.dll", L"--product", L"Ky1", L"s.scene", L"o.png"}, render), std::nullopt);
    EXPECT_EQ(render.controlPath, L"c.dll");
    EXPECT_EQ(render.scenePath, L"s.scene");
    EXPECT_EQ(render.outputPath, L"o.png");
    EXPECT_EQ(render.product, L"Ky1");
    EXPECT_EQ(render.resources, L"default");
    // fuzz reads -1 after a render parse, while --fuzz 0 below yields 0, so the two cases stay
    // apart.
    EXPECT_EQ(render.fuzz, -1);

    Options fuzz;
    // Zero is accepted as a --fuzz value. --dictionary may repeat with other options between, and
    // each path is kept in the order given.
    ASSERT_EQ(ParseOptions({L"c.dll", L"--fuzz", L"0", L"--seed", L"7", L"--size", L"30", L"20", L"--fault-scene",
                            L"f.scene", L"--dictionary", L"a.scene", L"--resources", L"r", L"--dictionary", L"b.scene"},
                           fuzz),
              std::nullopt);
    EXPECT_EQ(fuzz.fuzz, 0);
    EXPECT_EQ(fuzz.seed, 7u);
    EXPECT_EQ(fuzz.width, 30);
    EXPECT_EQ(fuzz.height, 20);
    EXPECT_EQ(fuzz.faultScenePath, L"f.scene");
    EXPECT_EQ(fuzz.resources, L"r");
    EXPECT_EQ(fuzz.dictionaryPaths, (std::vector<std::wstring>{L"a.scene", L"b.scene"}));

    Options replay;
    // --replay may come before the control library, which is still taken as the first positional.
    ASSERT_EQ(ParseOptions({L"--replay", L"r.scene", L"c.dll"}, replay), std::nullopt);
    EXPECT_EQ(replay.controlPath, L"c.dll");
    EXPECT_EQ(replay.replayPath, L"r.scene");
}

} // namespace
} // namespace render
