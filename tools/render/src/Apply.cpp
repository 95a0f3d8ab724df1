/*
 * A step's variant value is handed to the Control SetValue or SetValues overload of its type, and
 * the control's result is returned.
 */
#include "Apply.h"

#include <type_traits>

namespace render {

bool Apply(qiro::Control& control, const SetStep& step)
{
    return std::visit(
        [&](const auto& value) {
            if constexpr (std::is_same_v<std::decay_t<decltype(value)>, CharsText>) {
                // CharsText is passed as its c_str() pointer rather than as the CharsText object.
                return control.SetValue(step.id, value.text.c_str());
            } else {
                return control.SetValue(step.id, value);
            }
        },
        step.value);
}

bool Apply(qiro::Control& control, const SetValuesStep& step)
{
    return std::visit(
        [&](const auto& values) {
            using T = std::decay_t<decltype(values)>;
            if constexpr (std::is_same_v<T, std::vector<int>> || std::is_same_v<T, std::vector<double>> ||
                          std::is_same_v<T, std::vector<std::wstring>>) {
                return control.SetValues(step.ids, values);
            } else {
                // Any other alternative of the values variant is not applied and reports false.
                return false;
            }
        },
        step.values);
}

} // namespace render
