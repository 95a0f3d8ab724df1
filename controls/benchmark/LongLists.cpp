/*
 * Times list-drawing controls with their lists stretched. For each length, MedianDraw builds a
 * fresh SceneControl whose listed SetSteps pass through Stretched before they are applied, then
 * draws it into its own canvas. RunLongListCase gathers the medians into one printed line.
 * Stretched only changes the four list types of render::Value; Repeated fills the count by cycling
 * the original entries.
 */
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

// Cycles through the list from its start until `entries` items are copied: {a, b, c} at 5 gives
// {a, b, c, a, b}, and 0 gives an empty list.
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
    // Only SetSteps whose id is in listIds are rewritten. The control is rebuilt for every length,
    // so no length inherits another's state.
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

void RunLongListCase(const LongListCase& benchmark, qiro::ResourceLibrary& library,
                     const std::vector<std::size_t>& lengths, int draws)
{
    const std::string path = qiro::narrow(benchmark.control);
    std::string line = path.substr(path.find_last_of("\\/") + 1);
    // Pads the library name to at least 40 columns and always leaves one space after it, so the
    // figures of successive lines line up.
    line.resize(std::max<std::size_t>(line.size() + 1, 40), ' ');
    std::vector<double> figures;
    char figure[64];
    for (const std::size_t length : lengths) {
        figures.push_back(MedianDraw(benchmark, library, length, draws));
        std::snprintf(figure, sizeof figure, " %zu: %.1f us ", length, figures.back());
        line += figure;
    }
    // With fewer than two lengths or a zero first figure the ratio prints as 0. Figures of 20 us
    // at 100 and 50 us at 100,000 give 2.50.
    const double ratio = figures.size() > 1 && figures.front() > 0 ? figures.back() / figures.front() : 0.0;
    std::printf("%s ratio %.2f\n", line.c_str(), ratio);
}

} // namespace benchmark
