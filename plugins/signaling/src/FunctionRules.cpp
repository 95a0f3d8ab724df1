/*
 * Small value helpers for signalling functions: filling in the parameter text and limiting a
 * parameter.
 */
#include "FunctionRules.h"

namespace signaling {

std::string pathWithParameter(const std::string& path, const std::string& parameterText)
{
    // For example, "A\%Parameter%\B" with "3" gives "A\3\B". Only the first placeholder is
    // replaced.
    const std::size_t at = path.find(parameterPlaceholder);
    if (at == std::string::npos) return path;
    std::string result = path;
    result.replace(at, parameterPlaceholder.size(), parameterText);
    return result;
}

long clampToRange(long parameter, long minimum, long maximum)
{
    if (parameter < minimum) return minimum;
    if (parameter > maximum) return maximum;
    return parameter;
}

} // namespace signaling
