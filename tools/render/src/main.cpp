// QiroRender: draws a control library's control from a scene file into PNG frames; fuzzes it
// (--fuzz N: asks a fresh control which ids it accepts with which kinds, then feeds it random
// parameter sets, sizes and draws); or replays a scene without pictures (--replay), such as the
// one a fuzz run writes when the control faults.
//
//   QiroRender <control.dll> <scene file> <output.png> [--resources <dir>] [--product <name>]
//   QiroRender <control.dll> --fuzz <N> [--seed <n>] [--size <w> <h>] [--fault-scene <file>]
//              [--resources <dir>] [--product <name>]
//   QiroRender <control.dll> --replay <scene file> [--resources <dir>] [--product <name>]
//
// Exit code 0: done; 1: a frame could not be written; 2: bad usage, scene, library or
// resources; 3: the control faulted (the fault and its step are printed; a fuzz run also writes
// the steps that led to it as a scene, by default <control>-seed<n>.fault.scene in the current
// folder, and prints its path and the seed).

#include "AskedNames.h"
#include "CommandLine.h"
#include "FaultWatch.h"
#include "Fuzz.h"
#include "IdProbe.h"
#include "SceneFile.h"
#include "StepRunner.h"
#include "qiro/Gdi.h"
#include "qiro/Text.h"
#include "qiro_testkit/Canvas.h"

#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A fresh control after this many parameter sets; also bounds the steps a replay scene holds.
constexpr long long kSetsPerControl = 250;

struct Options {
    std::wstring controlPath;
    std::wstring scenePath;
    std::wstring outputPath;
    std::wstring replayPath;
    std::wstring faultScenePath;
    std::wstring resources = QIRO_DEMO_RESOURCES_W;
    std::wstring product = L"Ky6";
    long long fuzz = -1;
    unsigned seed = 1;
    int width = 100;
    int height = 82;
};

void Usage()
{
    std::cerr << "usage: QiroRender <control.dll> <scene file> <output.png> [--resources <dir>] [--product <name>]\n"
                 "       QiroRender <control.dll> --fuzz <N> [--seed <n>] [--size <w> <h>] [--fault-scene <file>]\n"
                 "                  [--resources <dir>] [--product <name>]\n"
                 "       QiroRender <control.dll> --replay <scene file> [--resources <dir>] [--product <name>]\n";
}

bool ParseOptions(const std::vector<std::wstring>& args, Options& options)
{
    std::vector<std::wstring> positional;
    try {
        for (size_t i = 0; i < args.size(); ++i) {
            const std::wstring& a = args[i];
            auto next = [&]() -> const std::wstring& {
                if (i + 1 >= args.size()) throw std::invalid_argument("missing value");
                return args[++i];
            };
            if (a == L"--resources") {
                options.resources = next();
            } else if (a == L"--product") {
                options.product = next();
            } else if (a == L"--fuzz") {
                options.fuzz = std::stoll(next());
            } else if (a == L"--seed") {
                options.seed = static_cast<unsigned>(std::stoul(next()));
            } else if (a == L"--size") {
                options.width = std::stoi(next());
                options.height = std::stoi(next());
            } else if (a == L"--fault-scene") {
                options.faultScenePath = next();
            } else if (a == L"--replay") {
                options.replayPath = next();
            } else {
                positional.push_back(a);
            }
        }
    } catch (...) {
        return false;
    }
    if (positional.empty()) return false;
    options.controlPath = positional[0];
    if (options.fuzz >= 0)
        return positional.size() == 1 && options.replayPath.empty() && options.width > 0 && options.height > 0;
    if (!options.replayPath.empty()) return positional.size() == 1;
    if (positional.size() != 3) return false;
    options.scenePath = positional[1];
    options.outputPath = positional[2];
    return true;
}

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

// Runs a scene's steps on a fresh control; with a frame path every draw writes a picture.
int RunScene(const render::Scene& scene, const std::wstring* framePath, CreateControlFunction create,
             render::AskedNames& resources)
{
    render::FaultWatch watch(std::nullopt, scene.width, scene.height);
    watch.NewControl();
    ControlPointer control(create(&resources));
    if (!control) {
        std::cerr << "CreateControl gave no control\n";
        return 2;
    }
    // One column wider than the control: cells paint one pixel beyond their width.
    qiro_testkit::Canvas canvas(scene.width + 1, scene.height, RGB(255, 0, 255));
    render::StepRunner runner(*control, canvas.dc(), scene.width, scene.height);
    const int frames = scene.drawCount();
    int frame = 0;
    int result = 0;
    watch.Guard([&] {
        for (size_t i = 0; i < scene.steps.size(); ++i) {
            const render::Step& step = scene.steps[i];
            watch.Running(i + 1, step);
            const bool draw = std::holds_alternative<render::DrawStep>(step);
            if (draw) canvas.fill(RGB(255, 0, 255));
            const bool accepted = runner.Run(step);
            if (framePath == nullptr) continue;
            if (!accepted)
                std::cout << "step " << i + 1 << " (" << render::DescribeStep(step) << ") was not accepted\n";
            if (!draw) continue;
            const std::wstring path = render::FramePath(*framePath, ++frame, frames);
            if (!canvas.writePng(path)) {
                std::cerr << "cannot write " << qiro::narrow(path) << "\n";
                result = 1;
            } else {
                std::cout << "wrote " << qiro::narrow(path) << "\n";
            }
        }
        watch.Destroying();
        control.reset();
    });
    if (framePath == nullptr) std::cout << "replayed " << scene.steps.size() << " steps without a fault\n";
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
        std::cerr << qiro::narrow(scenePath) << ": " << error.what() << "\n";
        return 2;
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
    std::cout << "probe: " << accepted.size() << " id and kind pairs accepted";
    if (!accepted.empty()) std::cout << ", ids " << accepted.front().id << " to " << accepted.back().id;
    std::cout << "\n";
    return accepted;
}

int Fuzz(const Options& options, CreateControlFunction create, render::AskedNames& resources)
{
    const std::wstring faultScene = FaultScenePath(options);
    render::FaultWatch watch(render::ReplayFile{faultScene, options.seed, ReplayCommand(options, faultScene)},
                             options.width, options.height);
    qiro_testkit::Canvas canvas(options.width + 1, options.height);
    long long calls = 0, accepted = 0;
    watch.Guard([&] {
        render::Fuzzer fuzzer(options.seed, ProbeControl(watch, create, resources, canvas.dc(), options), options.width,
                              options.height);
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
    std::cout << "fuzz: " << options.fuzz << " parameter sets, " << calls << " calls, " << accepted
              << " accepted, no fault\n";
    return 0;
}

int Run(const std::vector<std::wstring>& args)
{
    Options options;
    if (!ParseOptions(args, options)) {
        Usage();
        return 2;
    }
    controlslibrary::ControlsLibrary library;
    if (!library.Create(options.resources, options.product)) {
        std::cerr << "the resources in " << qiro::narrow(options.resources) << " did not load completely\n";
    }
    const qiro::Module module(options.controlPath.c_str());
    const auto create = module.function<CreateControlFunction>("CreateControl");
    if (create == nullptr) {
        std::cerr << "no CreateControl in " << qiro::narrow(options.controlPath) << " (error " << GetLastError()
                  << ")\n";
        return 2;
    }
    render::AskedNames resources(library);
    const int result =
        options.fuzz >= 0 ? Fuzz(options, create, resources) : RenderOrReplay(options, create, resources);
    if (options.fuzz >= 0 || !options.replayPath.empty()) {
        // Random names: only how many, not the names themselves.
        std::cout << resources.missing().size() << " resource names asked for were not in the resources\n";
    } else {
        for (const auto& name : resources.missing())
            std::cout << "not in the resources: " << qiro::narrow(name) << "\n";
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
        std::cerr << "QiroRender: " << error.what() << "\n";
        return 2;
    }
}
