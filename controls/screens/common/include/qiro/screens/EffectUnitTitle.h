#pragma once

// The title of an effect unit, "ULM " and its number, shared by the effects rack and the effect
// slot. Pure.

#include <string>

namespace qiro::screens {

inline std::wstring EffectUnitTitle(long long number) { return L"ULM " + std::to_wstring(number); }

} // namespace qiro::screens
