#pragma once

// Bounds-safe reads of the list parameters a screen is given: an index outside the list gives
// the default (nothing, empty text, 0) instead of reading past the end. Pure.

#include <cstddef>
#include <string>
#include <vector>

namespace qiro::screens {

template <class T>
const T& ItemOr(const std::vector<T>& list, long long index, const T& fallback)
{
    if (index < 0 || static_cast<unsigned long long>(index) >= list.size()) return fallback;
    return list[static_cast<std::size_t>(index)];
}

// The default-constructed value (0, empty text) for an index outside the list.
template <class T>
T ItemOrDefault(const std::vector<T>& list, long long index)
{
    static const T fallback{};
    return ItemOr(list, index, fallback);
}

// The first count characters (the whole text when it is shorter; none for count 0 or less).
std::wstring FirstChars(const std::wstring& text, int count);
// The last count characters (the whole text when it is shorter; none for count 0 or less).
std::wstring LastChars(const std::wstring& text, int count);

} // namespace qiro::screens
