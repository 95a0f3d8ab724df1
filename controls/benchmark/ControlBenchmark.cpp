// QiroControlBenchmark: how long a control's Draw takes at its demo size, against one BitBlt of
// the same area. Each control comes with a scene (the render tool's format); every parameter and
// Initialise of the scene is applied, then Draw is timed N times into a 32-bit DIB.
//
//   QiroControlBenchmark [--draws N] [--frames N] [--resources <dir>] [--profile] [--page]
//                        [--page-picture <file.png>] [--lists] [--list-draws N]
//                        [<control.dll> <scene file>]...
//
// Without a control on the command line it runs the controls built with it, then the
// strip-screen page (64 level cells, an EQ curve and the meters on one 1280 x 800 page, --frames
// frames), then the long lists (the controls that draw lists, with their lists at 100, 1,000
// and 100,000 entries, --list-draws draws each); --lists alone runs only the long lists.
// --page adds the page to controls given on the command line. Prints one line per control:
// median microseconds per Draw, median per BitBlt, and their ratio; one line for the page: the
// median frame, one BitBlt of the page, and their ratio; one line per list control: the median
// Draw at each length and the ratio of the longest to the shortest. --profile adds a table per
// control of where a paint's time goes; --page-picture writes the page as drawn. Each N is 1 to
// 1000000; another value is named on standard error and ends the program with 2, as does an odd
// number of control and scene arguments.

#include "BenchmarkTiming.h"
#include "CommandLine.h"
#include "LongLists.h"
#include "PaintProfile.h"
#include "SceneControl.h"
#include "StripScreenPage.h"
#include "controlslibrary/ControlsLibrary.h"
#include "qiro/Text.h"
#include "qiro_testkit/Canvas.h"
#include "qiro_tools/NumberArgument.h"

#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {

struct BenchmarkCase {
    std::wstring control;
    std::wstring scene;
};

void RunCase(const BenchmarkCase& benchmark, qiro::ResourceLibrary& library, int draws)
{
    benchmark::SceneControl scene(benchmark.control, benchmark.scene, library);
    // Cells paint one pixel wider than their size.
    qiro_testkit::Canvas canvas(scene.width() + 1, scene.height());
    const double draw = benchmark::MedianDrawTicks(scene.control(), canvas.dc(), scene.width(), scene.height(), draws);
    const double blit = benchmark::MedianBitBltTicks(canvas, scene.width() + 1, scene.height(), draws);
    const double us = benchmark::MicrosecondsPerTick();
    std::printf("%-32s %4d x %-4d draws %6d  Draw %9.2f us  BitBlt %7.2f us  ratio %7.1f\n", scene.name().c_str(),
                scene.width(), scene.height(), draws, draw * us, blit * us, blit > 0 ? draw / blit : 0.0);
}

int Run(const std::vector<std::wstring>& args)
{
    int draws = 2000;
    int frames = 300;
    int listDraws = 10;
    bool lists = false;
    bool profile = false;
    bool page = false;
    std::wstring pagePicture;
    std::wstring resources = QIRO_DEMO_RESOURCES_W;
    std::vector<std::wstring> positional;
    // The count after args[i]; false, said on standard error, when there is none or it is no
    // whole number from 1 to maxCount.
    constexpr long long maxCount = 1000000;
    const auto readCount = [&args](size_t& i, int& count) {
        const std::wstring& option = args[i];
        const std::wstring value = i + 1 < args.size() ? args[++i] : std::wstring();
        const std::optional<long long> asked =
            qiro_tools::ReadWholeNumber("QiroControlBenchmark", qiro::narrow(option), value, 1, maxCount);
        if (!asked) return false;
        count = static_cast<int>(*asked);
        return true;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == L"--draws" || args[i] == L"--frames" || args[i] == L"--list-draws") {
            int& count = args[i] == L"--draws" ? draws : args[i] == L"--frames" ? frames : listDraws;
            if (!readCount(i, count)) return qiro_tools::usageExitCode;
        } else if (args[i] == L"--resources" && i + 1 < args.size()) {
            resources = args[++i];
        } else if (args[i] == L"--lists") {
            lists = true;
        } else if (args[i] == L"--profile") {
            profile = true;
        } else if (args[i] == L"--page") {
            page = true;
        } else if (args[i] == L"--page-picture" && i + 1 < args.size()) {
            pagePicture = args[++i];
        } else {
            positional.push_back(args[i]);
        }
    }
    if (positional.size() % 2 != 0) {
        std::cerr << "usage: QiroControlBenchmark [--draws N] [--frames N] [--resources <dir>] [--profile] [--page] "
                     "[--page-picture <file.png>] [--lists] [--list-draws N] [<control.dll> <scene file>]...\n";
        return 2;
    }
    std::vector<BenchmarkCase> cases;
    for (size_t i = 0; i < positional.size(); i += 2) cases.push_back({positional[i], positional[i + 1]});
    if (cases.empty() && !lists) {
        cases = {QIRO_BENCHMARK_CASES};
        page = true;
        lists = true;
    }

    controlslibrary::ControlsLibrary library;
    if (!library.Create(resources, L"Ky6")) std::cerr << "the resources did not load completely\n";
    bool ok = true;
    for (const BenchmarkCase& benchmark : cases) {
        try {
            RunCase(benchmark, library, draws);
        } catch (const std::exception& error) {
            std::cerr << error.what() << "\n";
            ok = false;
        }
    }
    if (page) {
        try {
            benchmark::RunStripScreenPage({QIRO_PAGE_LEVEL_CONTROL_W, QIRO_PAGE_EQ_CURVE_CONTROL_W, QIRO_PAGE_EQ_CURVE_SCENE_W,
                                           {QIRO_PAGE_METERS}},
                                          library, frames, pagePicture);
        } catch (const std::exception& error) {
            std::cerr << "strip-screen page: " << error.what() << "\n";
            ok = false;
        }
    }
    if (lists) {
        for (const benchmark::LongListCase& listCase : std::vector<benchmark::LongListCase>{QIRO_LONG_LIST_CASES}) {
            try {
                benchmark::RunLongListCase(listCase, library, {100, 1000, 100000}, listDraws);
            } catch (const std::exception& error) {
                std::cerr << error.what() << "\n";
                ok = false;
            }
        }
    }
    if (profile) {
        for (const BenchmarkCase& benchmark : cases) {
            try {
                benchmark::PrintPaintProfile(benchmark.control, benchmark.scene, library, draws);
            } catch (const std::exception& error) {
                std::cerr << error.what() << "\n";
                ok = false;
            }
        }
    }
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
