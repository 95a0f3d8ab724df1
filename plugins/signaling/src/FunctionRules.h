#pragma once

// The value rules of a signalling function, free of the model: where the parameter text goes
// into the search path and when a target value counts as on.

#include <string>

namespace signaling {

inline const std::string parameterPlaceholder = "%Parameter%";

// The path with its first "%Parameter%" replaced by `parameterText`; unchanged without one.
std::string pathWithParameter(const std::string& path, const std::string& parameterText);

// On when the value reaches the on value from the side away from the off value: with
// offValue >= onValue the state is value <= onValue, else value >= onValue.
template <class T>
bool isOn(const T& value, const T& onValue, const T& offValue)
{
    return offValue >= onValue ? value <= onValue : value >= onValue;
}

// `parameter` limited to [minimum, maximum].
long clampToRange(long parameter, long minimum, long maximum);

} // namespace signaling
