#include "Apply.h"

#include <type_traits>

namespace render {

bool Apply(qiro::Control& control, const SetStep& step)
{
    return std::visit([&](const auto& value) { return control.SetValue(step.id, value); }, step.value);
}

bool Apply(qiro::Control& control, const FuzzCall& call)
{
    if (!call.many) return Apply(control, call.single);
    return std::visit(
        [&](const auto& values) {
            using T = std::decay_t<decltype(values)>;
            if constexpr (std::is_same_v<T, std::vector<int>> || std::is_same_v<T, std::vector<double>> ||
                          std::is_same_v<T, std::vector<std::wstring>>) {
                return control.SetValues(call.ids, values);
            } else {
                return false;
            }
        },
        call.values);
}

} // namespace render
