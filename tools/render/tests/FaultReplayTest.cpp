// The render tool end to end on a control that faults: the hardened framework test control reads
// past its bars when id 30 is set. A fuzz run must stop at the fault, write the calls that led
// to it as a scene, print its path and the seed; replaying that scene must stop at the same
// fault in the same step. (The fuzzer never makes the text "throw" that faults id 31.)

#include "FaultWatch.h"
#include "SceneFile.h"
#include "ToolRun.h"
#include "qiro/Text.h"

#include "qiro_test/paths.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

namespace render {
namespace {

// The line that starts with `prefix`, without it; "" when there is none.
std::string LineAfter(const std::string& output, const std::string& prefix)
{
    const size_t at = output.find(prefix);
    if (at == std::string::npos) return "";
    const size_t start = at + prefix.size();
    const size_t end = output.find_first_of("\r\n", start);
    return output.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// The framework test control's hardened flavour, quoted for a command line.
std::wstring HardenedTestControl()
{
    return L"\"" + qiro_test::windowsPath(std::wstring(QIRO_HARDENED_DIR_W) + L"/QiroFrameworkTestControl.dll") + L"\"";
}

TEST(FaultReplay, AFuzzFaultIsWrittenAsASceneThatReplaysToTheSameFault)
{
    qiro_test::TemporaryDirectory folder;
    const std::wstring control = HardenedTestControl();
    const std::wstring scenePath = folder.file(L"fault.scene");

    const ToolRun fuzz = RunRenderTool(control + L" --fuzz 10000 --seed 21 --fault-scene \"" + scenePath + L"\"");
    EXPECT_EQ(fuzz.exitCode, static_cast<DWORD>(kFaultExitCode)) << fuzz.output;
    const std::string fault = LineAfter(fuzz.output, "fault: ");
    // The bars are read past their end: the standard library's assertion aborts in a draw.
    EXPECT_EQ(fault.rfind("abort", 0), 0u) << fuzz.output;
    EXPECT_NE(fault.find("(draw)"), std::string::npos) << fuzz.output;
    EXPECT_EQ(LineAfter(fuzz.output, "replay scene: "), qiro::toUtf8(scenePath)) << fuzz.output;
    EXPECT_EQ(LineAfter(fuzz.output, "seed: "), "21") << fuzz.output;

    const Scene scene = ReadSceneFile(scenePath);
    ASSERT_FALSE(scene.steps.empty());
    EXPECT_TRUE(std::holds_alternative<DrawStep>(scene.steps.back()));
    bool indexSet = false;
    for (const auto& step : scene.steps) {
        const auto* set = std::get_if<SetStep>(&step);
        indexSet = indexSet || (set != nullptr && set->id == 30);
        const auto* many = std::get_if<SetValuesStep>(&step);
        for (const std::uint16_t id : many != nullptr ? many->ids : std::vector<std::uint16_t>{})
            indexSet = indexSet || id == 30;
    }
    EXPECT_TRUE(indexSet) << "the faulting parameter is not among the written calls";

    const ToolRun replay = RunRenderTool(control + L" --replay \"" + scenePath + L"\"");
    EXPECT_EQ(replay.exitCode, static_cast<DWORD>(kFaultExitCode)) << replay.output;
    EXPECT_EQ(LineAfter(replay.output, "fault: "), fault) << replay.output;
    EXPECT_EQ(replay.output.find("replay scene: "), std::string::npos) << "a replay writes no scene of its own";
}

TEST(FaultReplay, ASceneWithoutTheFaultReplaysToTheEnd)
{
    qiro_test::TemporaryDirectory folder;
    folder.write(L"calm.scene",
                 "size 100 82\nset 4 ints 1 2 3\nset 30 int 2\ninitialise\ndraw\ninitialise 0 0\ndraw\n");
    const ToolRun replay = RunRenderTool(HardenedTestControl() + L" --replay \"" + folder.file(L"calm.scene") + L"\"");
    EXPECT_EQ(replay.exitCode, 0u) << replay.output;
    EXPECT_NE(replay.output.find("replayed 6 steps without a fault"), std::string::npos) << replay.output;
}

// An exception inside Paint is swallowed by the shipped framework (the control draws nothing)
// and is a fault of the hardened flavour, named in the step that threw.
TEST(FaultReplay, AThrownExceptionIsAFaultOnlyOfTheHardenedFlavour)
{
    qiro_test::TemporaryDirectory folder;
    folder.write(L"throw.scene", "size 100 82\ninitialise\ndraw\nset 31 string \"throw\"\ndraw\n");
    const std::wstring scene = L" --replay \"" + folder.file(L"throw.scene") + L"\"";
    const ToolRun hardened = RunRenderTool(HardenedTestControl() + scene);
    EXPECT_EQ(hardened.exitCode, static_cast<DWORD>(kFaultExitCode)) << hardened.output;
    EXPECT_EQ(LineAfter(hardened.output, "fault: "), "an exception thrown inside the control in step 4 (draw)")
        << hardened.output;
    const ToolRun shipped =
        RunRenderTool(L"\"" + qiro_test::fixturePath(L"QiroFrameworkTestControl.dll") + L"\"" + scene);
    EXPECT_EQ(shipped.exitCode, 0u) << shipped.output;
    EXPECT_NE(shipped.output.find("replayed 4 steps without a fault"), std::string::npos) << shipped.output;
}

} // namespace
} // namespace render
