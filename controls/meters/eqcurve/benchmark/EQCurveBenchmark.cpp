// QiroEQCurveBenchmark: the EQ curve's computation timed apart from its painting. The control
// benchmark times whole Draw calls, which after the first one only paint (the curve is
// recomputed only when something that shapes it changes); this program times the computation
// of the response for the benchmark scene's bands at several widths.
//
//   QiroEQCurveBenchmark [--runs N]
//
// N is 1 to 1000000 (default 2000); another value or argument is named on standard error and
// ends the program with 2.

#include "EQCurve.h"
#include "QiroEQCurveControl.h"
#include "qiro/Stopwatch.h"
#include "qiro/Text.h"
#include "qiro_testkit/Canvas.h"
#include "qiro_testkit/FakeResourceLibrary.h"
#include "qiro_tools/NumberArgument.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include <windows.h>

namespace {

using qiro::eqcurve::EQCurveId;

double MicrosecondsPerTick()
{
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return 1e6 / static_cast<double>(frequency.QuadPart);
}

template <class Step>
double MedianMicroseconds(int runs, Step step)
{
    std::vector<std::int64_t> ticks;
    ticks.reserve(static_cast<size_t>(runs));
    Stopwatch stopwatch;
    for (int i = 0; i < runs; ++i) {
        stopwatch.Start();
        step();
        ticks.push_back(stopwatch.ElapsedTicks());
    }
    std::sort(ticks.begin(), ticks.end());
    return static_cast<double>(ticks[ticks.size() / 2]) * MicrosecondsPerTick();
}

// The bands of controls/meters/eqcurve/scenes/benchmark.scene.
qiro::eqcurve::EQCurveParameters BenchmarkBands()
{
    qiro::eqcurve::EQCurveParameters p;
    p.highShelf = true;
    p.frequency = {80, 400, 2500, 9000};
    p.q = {1, 2, 1.4, 1};
    p.gain = {6, -9, 4.5, -6};
    p.flag = {0, 0, 1, 0};
    return p;
}

void SetBenchmarkBands(qiro::Control& control)
{
    const auto p = BenchmarkBands();
    control.SetValue(EQCurveId::HighShelf, 1);
    for (int band = 0; band < 4; ++band) {
        control.SetValue(static_cast<std::int16_t>(EQCurveId::BandFrequencies + band),
                         p.frequency[static_cast<size_t>(band)]);
        control.SetValue(static_cast<std::int16_t>(EQCurveId::BandQs + band), p.q[static_cast<size_t>(band)]);
        control.SetValue(static_cast<std::int16_t>(EQCurveId::BandGains + band), p.gain[static_cast<size_t>(band)]);
        control.SetValue(static_cast<std::int16_t>(EQCurveId::BandFlags + band), p.flag[static_cast<size_t>(band)]);
    }
    control.SetValue(EQCurveId::SelectedBandHighlight, 1);
    control.SetValue(EQCurveId::SelectedBand, 1);
}

} // namespace

int main(int argc, char** argv)
{
    constexpr const char* program = "QiroEQCurveBenchmark";
    constexpr long long maxRuns = 1000000;
    int runs = 2000;
    for (int i = 1; i < argc; ++i) {
        const std::wstring word = qiro::widen(argv[i]);
        if (word != L"--runs") {
            std::fprintf(stderr, "%s\n", qiro_tools::UnknownArgument(program, word).c_str());
            return qiro_tools::usageExitCode;
        }
        const std::wstring value = i + 1 < argc ? qiro::widen(argv[++i]) : std::wstring();
        const std::optional<long long> asked = qiro_tools::ReadWholeNumber(program, "--runs", value, 1, maxRuns);
        if (!asked) return qiro_tools::usageExitCode;
        runs = static_cast<int>(*asked);
    }
    const auto parameters = BenchmarkBands();
    qiro_testkit::FakeResourceLibrary library;
    for (const int width : {150, 300, 600, 1200}) {
        const int height = 160;
        qiro::eqcurve::EQCurve curve;
        curve.Initialise(width, parameters);
        const double compute = MedianMicroseconds(runs, [&] {
            curve.MarkDirty();
            curve.Update(parameters);
        });

        QiroEQCurveControl control(&library);
        control.Initialise(width, height);
        SetBenchmarkBands(control);
        qiro_testkit::Canvas canvas(width, height);
        control.Draw(canvas.dc(), width, height, false); // computes the curve once
        const double paint = MedianMicroseconds(runs, [&] {
            control.Draw(canvas.dc(), width, height, false);
            GdiFlush();
        });
        const double both = MedianMicroseconds(runs, [&] {
            control.SetValue(EQCurveId::BandGains, 6.0); // a band parameter: the next Draw recomputes
            control.Draw(canvas.dc(), width, height, false);
            GdiFlush();
        });
        std::printf("QiroEQCurveControl %5d x %-4d runs %6d  curve %8.2f us  paint %8.2f us  both %8.2f us\n", width,
                    height, runs, compute, paint, both);
    }
    return 0;
}
