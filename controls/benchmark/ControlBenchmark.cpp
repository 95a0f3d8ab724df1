// QiroControlBenchmark: how long a control's Draw takes at its demo size, against one BitBlt of
// the same area. Each control comes with a scene (the render tool's format); every parameter and
// Initialise of the scene is applied, then Draw is timed N times into a 32-bit DIB.
//
//   QiroControlBenchmark [--draws N] [--resources <dir>] [<control.dll> <scene file>]...
//
// Without a control on the command line it runs the controls built with it. Prints one line
// per control: median microseconds per Draw, median per BitBlt, and their ratio.

#include "Apply.h"
#include "CommandLine.h"
#include "SceneFile.h"
#include "controlslibrary/ControlsLibrary.h"
#include "qiro/Gdi.h"
#include "qiro/Text.h"
#include "qiro_testkit/Canvas.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

namespace {

struct BenchmarkCase {
    std::wstring control;
    std::wstring scene;
};

std::int64_t Now()
{
    LARGE_INTEGER counter;
    QueryPerformanceCounter(&counter);
    return counter.QuadPart;
}

double MicrosecondsPerTick()
{
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return 1e6 / static_cast<double>(frequency.QuadPart);
}

double Median(std::vector<std::int64_t> ticks)
{
    std::sort(ticks.begin(), ticks.end());
    const size_t middle = ticks.size() / 2;
    return ticks.size() % 2 == 1 ? static_cast<double>(ticks[middle])
                                 : (static_cast<double>(ticks[middle - 1]) + static_cast<double>(ticks[middle])) / 2;
}

// The median of `draws` BitBlts of width x height from a memory bitmap into the canvas.
double MedianBitBlt(const qiro_testkit::Canvas& canvas, int width, int height, int draws)
{
    qiro::MemoryDeviceContext source(canvas.dc());
    const qiro::Bitmap bitmap(CreateCompatibleBitmap(canvas.dc(), width, height));
    const qiro::SelectionGuard select(source.get(), bitmap.get());
    std::vector<std::int64_t> ticks;
    ticks.reserve(static_cast<size_t>(draws));
    for (int i = 0; i < draws; ++i) {
        const std::int64_t start = Now();
        BitBlt(canvas.dc(), 0, 0, width, height, source.get(), 0, 0, SRCCOPY);
        GdiFlush();
        ticks.push_back(Now() - start);
    }
    return Median(std::move(ticks));
}

// False when the control or its scene could not be used.
bool RunCase(const BenchmarkCase& benchmark, qiro::ResourceLibrary& library, int draws)
{
    const std::string name = qiro::narrow(benchmark.control);
    render::Scene scene;
    try {
        scene = render::ReadSceneFile(benchmark.scene);
    } catch (const std::exception& error) {
        std::cerr << name << ": scene " << qiro::narrow(benchmark.scene) << ": " << error.what() << "\n";
        return false;
    }
    const qiro::Module module(benchmark.control.c_str());
    const auto create = module.function<CreateControlFunction>("CreateControl");
    if (create == nullptr) {
        std::cerr << name << ": no CreateControl (error " << GetLastError() << ")\n";
        return false;
    }
    qiro::Control* control = create(&library);
    if (control == nullptr) {
        std::cerr << name << ": CreateControl gave no control\n";
        return false;
    }
    for (const render::Step& step : scene.steps) {
        if (const auto* set = std::get_if<render::SetStep>(&step)) render::Apply(*control, *set);
        if (std::holds_alternative<render::InitialiseStep>(step)) control->Initialise(scene.width, scene.height);
    }
    // Cells paint one pixel wider than their size.
    qiro_testkit::Canvas canvas(scene.width + 1, scene.height);
    control->Draw(canvas.dc(), scene.width, scene.height, false);
    std::vector<std::int64_t> ticks;
    ticks.reserve(static_cast<size_t>(draws));
    for (int i = 0; i < draws; ++i) {
        const std::int64_t start = Now();
        control->Draw(canvas.dc(), scene.width, scene.height, false);
        GdiFlush();
        ticks.push_back(Now() - start);
    }
    control->Destroy();
    const double draw = Median(std::move(ticks));
    const double blit = MedianBitBlt(canvas, scene.width + 1, scene.height, draws);
    const double us = MicrosecondsPerTick();
    std::printf("%-28s %4d x %-4d draws %6d  Draw %9.2f us  BitBlt %7.2f us  ratio %7.1f\n",
                name.substr(name.find_last_of("\\/") + 1).c_str(), scene.width, scene.height, draws, draw * us,
                blit * us, blit > 0 ? draw / blit : 0.0);
    return true;
}

int Run(const std::vector<std::wstring>& args)
{
    int draws = 2000;
    std::wstring resources = QIRO_DEMO_RESOURCES_W;
    std::vector<std::wstring> positional;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == L"--draws" && i + 1 < args.size()) {
            draws = std::max(1, std::stoi(args[++i]));
        } else if (args[i] == L"--resources" && i + 1 < args.size()) {
            resources = args[++i];
        } else {
            positional.push_back(args[i]);
        }
    }
    if (positional.size() % 2 != 0) {
        std::cerr << "usage: QiroControlBenchmark [--draws N] [--resources <dir>] [<control.dll> <scene file>]...\n";
        return 2;
    }
    std::vector<BenchmarkCase> cases;
    for (size_t i = 0; i < positional.size(); i += 2) cases.push_back({positional[i], positional[i + 1]});
    if (cases.empty()) cases = {QIRO_BENCHMARK_CASES};

    controlslibrary::ControlsLibrary library;
    if (!library.Create(resources, L"Ky6")) std::cerr << "the resources did not load completely\n";
    bool ok = true;
    for (const BenchmarkCase& benchmark : cases) ok = RunCase(benchmark, library, draws) && ok;
    return ok ? 0 : 1;
}

} // namespace

int main()
{
    try {
        return Run(render::ProgramArguments());
    } catch (const std::exception& error) {
        std::cerr << "QiroControlBenchmark: " << error.what() << "\n";
        return 2;
    }
}
