#pragma once

// Bounds-safe reads of the list parameters a control is given: an index outside the list
// (negative ones included) gives the default instead of reading past either end, and text
// pieces are cut without running past the text. Pure.

#include <cstddef>
#include <string>
#include <vector>

namespace qiro::drawing {

// The entry at index, or fallback when the index lies outside the list. Works on any list with
// size() and [] (a vector, an array). The result refers to fallback when that is returned, so
// fallback must outlive its use.
template <class List>
const typename List::value_type& ItemOr(const List& list, long long index, const typename List::value_type& fallback)
{
    if (index < 0 || static_cast<unsigned long long>(index) >= list.size()) return fallback;
    return list[static_cast<std::size_t>(index)];
}

// The default-constructed value (0, empty text) for an index outside the list.
template <class List>
typename List::value_type ItemOrDefault(const List& list, long long index)
{
    static const typename List::value_type fallback{};
    return ItemOr(list, index, fallback);
}

// The first count characters (the whole text when it is shorter; none for count 0 or less).
std::wstring FirstChars(const std::wstring& text, int count);
// The last count characters (the whole text when it is shorter; none for count 0 or less).
std::wstring LastChars(const std::wstring& text, int count);

} // namespace qiro::drawing
