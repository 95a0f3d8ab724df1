#pragma once

// Splitting texts into pieces. Pure.

#include <string>
#include <vector>

namespace qiro::drawing {

// Appends every maximal run of text without the delimiter to pieces, in order; leading,
// trailing and repeated delimiters give no empty pieces.
void splitStringToList(const std::wstring& text, wchar_t delimiter, std::vector<std::wstring>& pieces);

// The lines of a field description: split at every backslash followed by the letter n, as the
// configuration writes a line break. A text without one is one line.
std::vector<std::wstring> SplitDescriptionLines(const std::wstring& description);

} // namespace qiro::drawing
