#pragma once

// Which desk editor external keys go to after a LastKeyboard or NextKeyboard key.

#include <cstddef>
#include <vector>

namespace keyboard {

// The nearest active editor from `current` towards the start (step -1) or the end (step +1);
// `current` itself when there is none that way (no wrap-around).
inline std::size_t nearestActive(const std::vector<bool>& active, std::size_t current, int step)
{
    std::size_t index = current;
    while ((step < 0 && index > 0) || (step > 0 && index + 1 < active.size())) {
        index = step < 0 ? index - 1 : index + 1;
        if (active[index]) return index;
    }
    return current;
}

} // namespace keyboard
