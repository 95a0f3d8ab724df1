/*
 * Tries every id in a range with one plain value of each Value alternative. PlainValue's cases
 * follow the variant order, so PlainValue(k).index() is k. It keeps each id and kind pair that the
 * caller's apply accepts.
 */
#include "IdProbe.h"

namespace render {

Value PlainValue(size_t kind)
{
    switch (kind) {
    case 0: return 0;
    case 1: return 0.0;
    case 2: return std::wstring();
    case 3: return std::vector<int>();
    case 4: return std::vector<double>();
    case 5: return std::vector<std::wstring>();
    case 6: return std::list<std::wstring>();
    case 7: return 0u;
    default: return CharsText{};
    }
}

std::vector<IdKind> ProbeIds(const std::function<bool(const SetStep&)>& apply, int first, int last)
{
    std::vector<IdKind> accepted;
    for (int id = first; id <= last; ++id) {
        for (size_t kind = 0; kind < kKindCount; ++kind) {
            // The default range of -10 to 4096 fits int16_t: 4107 ids times 9 kinds, or 36963
            // calls, id-major.
            const SetStep step{static_cast<std::int16_t>(id), PlainValue(kind)};
            if (apply(step)) accepted.push_back(IdKind{step.id, kind});
        }
    }
    return accepted;
}

} // namespace render
