#include "LongLists.h"

#include "BenchmarkTiming.h"
#include "SceneControl.h"
#include "qiro/Text.h"
#include "qiro_testkit/Canvas.h"

#include <algorithm>
#include <cstdio>
#include <list>
#include <type_traits>
#include <variant>

namespace benchmark {

namespace {

template <class List>
List Repeated(const List& list, std::size_t entries)
{
    List stretched;
    if (list.empty()) return stretched;
    auto from = list.begin();
    for (std::size_t i = 0; i < entries; ++i) {
        stretched.push_back(*from);
        if (++from == list.end()) from = list.begin();
    }
    return stretched;
}

// The median microseconds of a Draw of the scene's control with its lists at `entries` entries.
double MedianDraw(const LongListCase& benchmark, qiro::ResourceLibrary& library, std::size_t entries, int draws)
{
    SceneControl scene(benchmark.control, benchmark.scene, library, [&](render::SetStep& step) {
        if (std::find(benchmark.listIds.begin(), benchmark.listIds.end(), step.id) != benchmark.listIds.end()) {
            step.value = Stretched(step.value, entries);
        }
    });
    qiro_testkit::Canvas canvas(scene.width() + 1, scene.height());
    return MedianDrawTicks(scene.control(), canvas.dc(), scene.width(), scene.height(), draws) * MicrosecondsPerTick();
}

} // namespace

render::Value Stretched(const render::Value& value, std::size_t entries)
{
    return std::visit(
        [entries](const auto& held) -> render::Value {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<Held, std::vector<int>> || std::is_same_v<Held, std::vector<double>> ||
                          std::is_same_v<Held, std::vector<std::wstring>> ||
                          std::is_same_v<Held, std::list<std::wstring>>) {
                return Repeated(held, entries);
            } else {
                return held;
            }
        },
        value);
}

void RunLongListCase(const LongListCase& benchmark, qiro::ResourceLibrary& library, std::size_t few, std::size_t many,
                     int draws)
{
    const double fewDraw = MedianDraw(benchmark, library, few, draws);
    const double manyDraw = MedianDraw(benchmark, library, many, draws);
    const std::string path = qiro::narrow(benchmark.control);
    const std::string name = path.substr(path.find_last_of("\\/") + 1);
    std::printf("%-40s lists of %6zu: Draw %10.2f us   of %6zu: Draw %10.2f us   ratio %6.2f\n", name.c_str(), few,
                fewDraw, many, manyDraw, fewDraw > 0 ? manyDraw / fewDraw : 0.0);
}

} // namespace benchmark
