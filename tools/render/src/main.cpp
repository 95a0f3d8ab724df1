// QiroRender: draws a control library's control from a scene file into PNG frames; fuzzes it
// (--fuzz N: asks a fresh control which ids it accepts with which kinds, then feeds it random
// parameter sets, sizes and draws); or replays a scene without pictures (--replay), such as the
// one a fuzz run writes when the control faults. The command line is in Options.h. Everything
// it prints is UTF-8.
//
// Exit code 0: done; steps the control refused, resource files or strips that did not load and
// names the resources lack are warnings. 1: a frame could not be written (the output folder
// does not exist, or the file cannot be written; nothing more is drawn). 2: bad usage (the
// wrong argument is named before the usage text), a scene that cannot be read, a control
// library that does not exist, cannot be loaded or has no CreateControl, or a resources folder
// that does not exist or holds none of the three resource files, or a fuzz dictionary scene that
// cannot be read. 3: the control faulted (the
// fault and its step are printed; a fuzz run also writes the steps that led to it as a scene, by
// default <control>-seed<n>.fault.scene in the current folder, and prints its path and the
// seed).

#include "AskedNames.h"
#include "CommandLine.h"
#include "ControlLibraryFile.h"
#include "FaultWatch.h"
#include "Folders.h"
#include "Fuzz.h"
#include "IdProbe.h"
#include "Options.h"
#include "Output.h"
#include "SceneFile.h"
#include "StepRunner.h"
#include "SystemError.h"
#include "ToolResources.h"
#include "qiro_testkit/Canvas.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using render::Line;
using render::Options;
using render::Stream;

// A fresh control after this many parameter sets; also bounds the steps a replay scene holds.
constexpr long long kSetsPerControl = 250;

struct Destroy {
    void operator()(qiro::Control* control) const { control->Destroy(); }
};
using ControlPointer = std::unique_ptr<qiro::Control, Destroy>;

// The fault scene's path: given, or <control file name>-seed<n>.fault.scene in the current folder.
std::wstring FaultScenePath(const Options& options)
{
    if (!options.faultScenePath.empty()) return options.faultScenePath;
    const std::wstring stem = std::filesystem::path(options.controlPath).stem().wstring();
    return (std::filesystem::current_path() / (stem + L"-seed" + std::to_wstring(options.seed) + L".fault.scene"))
        .wstring();
}

std::wstring Quoted(const std::wstring& text) { return L"\"" + text + L"\""; }

// The command line that replays a fault scene with the same resources and product.
std::wstring ReplayCommand(const Options& options, const std::wstring& scene)
{
    std::wstring command = L"QiroRender " + Quoted(options.controlPath) + L" --replay " + Quoted(scene);
    if (options.resources != QIRO_DEMO_RESOURCES_W) command += L" --resources " + Quoted(options.resources);
    if (options.product != L"Ky6") command += L" --product " + options.product;
    return command;
}

// Runs a scene's steps on a fresh control; with a frame path every draw writes a picture, and
// the first picture that cannot be written ends the drawing.
int RunScene(const render::Scene& scene, const std::wstring* framePath, CreateControlFunction create,
             render::AskedNames& resources)
{
    render::FaultWatch watch(std::nullopt, scene.width, scene.height);
    watch.NewControl();
    ControlPointer control(create(&resources));
    if (!control) {
        Line(Stream::Error) << "CreateControl gave no control";
        return 2;
    }
    // One column wider than the control: cells paint one pixel beyond their width.
    qiro_testkit::Canvas canvas(scene.width + 1, scene.height, RGB(255, 0, 255));
    render::StepRunner runner(*control, canvas.dc(), scene.width, scene.height);
    const int frames = scene.drawCount();
    int frame = 0;
    int result = 0;
    watch.Guard([&] {
        for (size_t i = 0; i < scene.steps.size() && result == 0; ++i) {
            const render::Step& step = scene.steps[i];
            watch.Running(i + 1, step);
            const bool draw = std::holds_alternative<render::DrawStep>(step);
            if (draw) canvas.fill(RGB(255, 0, 255));
            const bool accepted = runner.Run(step);
            if (framePath == nullptr) continue;
            if (!accepted) {
                Line line;
                line << "step " << i + 1 << " (" << render::DescribeStep(step);
                if (i < scene.stepLines.size()) line << ", line " << scene.stepLines[i];
                line << ") was not accepted";
            }
            if (!draw) continue;
            const std::wstring path = render::FramePath(*framePath, ++frame, frames);
            if (canvas.writePng(path)) {
                Line() << "wrote " << path;
                continue;
            }
            const DWORD error = GetLastError();
            Line line(Stream::Error);
            line << "cannot write " << path;
            if (error != ERROR_SUCCESS) line << ": " << render::SystemErrorText(error);
            result = 1;
        }
        watch.Destroying();
        control.reset();
    });
    if (framePath == nullptr) Line() << "replayed " << scene.steps.size() << " steps without a fault";
    return result;
}

int RenderOrReplay(const Options& options, CreateControlFunction create, render::AskedNames& resources)
{
    const bool replay = !options.replayPath.empty();
    const std::wstring& scenePath = replay ? options.replayPath : options.scenePath;
    render::Scene scene;
    try {
        scene = render::ReadSceneFile(scenePath);
    } catch (const std::exception& error) {
        Line(Stream::Error) << scenePath << ": " << error.what();
        return 2;
    }
    if (!replay) {
        if (const auto problem = render::OutputFolderProblem(options.outputPath)) {
            Line(Stream::Error) << *problem;
            return 1;
        }
    }
    return RunScene(scene, replay ? nullptr : &options.outputPath, create, resources);
}

// Asks a fresh control which ids it accepts with which kinds; the calls are journalled like any.
std::vector<render::IdKind> ProbeControl(render::FaultWatch& watch, CreateControlFunction create,
                                         render::AskedNames& resources, HDC dc, const Options& options)
{
    watch.NewControl();
    ControlPointer control(create(&resources));
    if (!control) watch.Fault("CreateControl gave no control");
    render::StepRunner runner(*control, dc, options.width, options.height);
    auto accepted = render::ProbeIds([&](const render::SetStep& step) { return runner.Run(watch.Record(step)); });
    watch.Destroying();
    control.reset();
    Line line;
    line << "probe: " << accepted.size() << " id and kind pairs accepted";
    if (!accepted.empty()) line << ", ids " << accepted.front().id << " to " << accepted.back().id;
    return accepted;
}

// The scenes the fuzzer draws known values from; nullopt when one cannot be read (named).
std::optional<render::Dictionary> ReadDictionary(const Options& options)
{
    render::Dictionary dictionary;
    for (const std::wstring& path : options.dictionaryPaths) {
        try {
            dictionary.Add(render::ReadSceneFile(path));
        } catch (const std::exception& error) {
            Line(Stream::Error) << path << ": " << error.what();
            return std::nullopt;
        }
    }
    if (!options.dictionaryPaths.empty()) {
        Line() << "dictionary: " << options.dictionaryPaths.size() << " scenes, " << dictionary.pairCount()
               << " id and kind pairs, " << dictionary.texts().size() << " texts, " << dictionary.integers().size()
               << " integers, " << dictionary.reals().size() << " other numbers";
    }
    return dictionary;
}

int Fuzz(const Options& options, CreateControlFunction create, render::AskedNames& resources)
{
    std::optional<render::Dictionary> dictionary = ReadDictionary(options);
    if (!dictionary) return 2;
    const std::wstring faultScene = FaultScenePath(options);
    render::FaultWatch watch(render::ReplayFile{faultScene, options.seed, ReplayCommand(options, faultScene)},
                             options.width, options.height);
    qiro_testkit::Canvas canvas(options.width + 1, options.height);
    long long calls = 0, accepted = 0;
    watch.Guard([&] {
        render::Fuzzer fuzzer(options.seed, ProbeControl(watch, create, resources, canvas.dc(), options), options.width,
                              options.height, std::move(*dictionary));
        ControlPointer control;
        std::optional<render::StepRunner> runner;
        auto run = [&](render::Step step) {
            const bool call =
                std::holds_alternative<render::SetStep>(step) || std::holds_alternative<render::SetValuesStep>(step);
            const bool ok = runner->Run(watch.Record(std::move(step)));
            calls += call ? 1 : 0;
            accepted += call && ok ? 1 : 0;
        };
        for (long long n = 0; n < options.fuzz; ++n) {
            if (n % kSetsPerControl == 0) {
                watch.Destroying();
                control.reset();
                watch.NewControl();
                control.reset(create(&resources));
                if (!control) watch.Fault("CreateControl gave no control");
                runner.emplace(*control, canvas.dc(), options.width, options.height);
                for (auto& step : fuzzer.FreshControlSteps()) run(std::move(step));
            }
            for (auto& step : fuzzer.NextSet()) run(std::move(step));
        }
        watch.Destroying();
        control.reset();
    });
    Line() << "fuzz: " << options.fuzz << " parameter sets, " << calls << " calls, " << accepted
           << " accepted, no fault";
    return 0;
}

int Run(const std::vector<std::wstring>& args)
{
    Options options;
    options.resources = QIRO_DEMO_RESOURCES_W;
    if (const auto error = render::ParseOptions(args, options)) {
        Line(Stream::Error) << "QiroRender: " << *error;
        for (const char* usage : render::kUsageLines) Line(Stream::Error) << usage;
        return 2;
    }
    render::ToolResources loaded;
    if (!loaded.Load(options.resources, options.product)) return 2;
    const render::ControlLibraryFile control = render::OpenControlLibrary(options.controlPath);
    if (control.create == nullptr) {
        Line(Stream::Error) << control.problem;
        return 2;
    }
    render::AskedNames resources(loaded.library());
    const int result = options.fuzz >= 0 ? Fuzz(options, control.create, resources)
                                         : RenderOrReplay(options, control.create, resources);
    if (options.fuzz >= 0 || !options.replayPath.empty()) {
        // Random names: only how many, not the names themselves.
        Line() << resources.missing().size() << " resource names asked for were not in the resources";
    } else {
        for (const auto& name : resources.missing()) Line() << "not in the resources: " << name;
    }
    return result;
}

} // namespace

int main()
{
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
    try {
        return Run(render::ProgramArguments());
    } catch (const std::exception& error) {
        Line(Stream::Error) << "QiroRender: " << error.what();
        return 2;
    }
}
