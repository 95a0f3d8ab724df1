#pragma once

// The controls that draw lists, timed with long lists: each control's benchmark scene with the
// lists it names stretched to a number of entries, so that a Draw with 100,000 entries can be
// set against one with 100 (and one with 1,000, where a row of cards is already full). A host
// that fills a list by mistake must not freeze the screen.

#include "Scene.h"
#include "qiro/ResourceLibrary.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace benchmark {

struct LongListCase {
    std::wstring control;
    std::wstring scene;
    std::vector<std::int16_t> listIds; // the scene's lists to stretch
};

// A list value with `entries` entries, its own repeated in turn (an empty list stays empty);
// any other value as it is.
render::Value Stretched(const render::Value& value, std::size_t entries);

// Prints one line: the median Draw with the lists at each length, and the ratio of the last to
// the first.
void RunLongListCase(const LongListCase& benchmark, qiro::ResourceLibrary& library,
                     const std::vector<std::size_t>& lengths, int draws);

} // namespace benchmark
