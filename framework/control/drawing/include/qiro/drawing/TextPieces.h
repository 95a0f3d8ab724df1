#pragma once

// Splitting texts into pieces. Pure.

#include <string>
#include <vector>

namespace qiro::drawing {

// Appends every maximal run of text without the delimiter to pieces, in order; leading,
// trailing and repeated delimiters give no empty pieces.
void splitStringToList(const std::wstring& text, wchar_t delimiter, std::vector<std::wstring>& pieces);

// One key and its value from a text of "%"-separated pieces.
struct KeyValuePiece {
    std::wstring key;
    std::wstring value;
    friend bool operator==(const KeyValuePiece&, const KeyValuePiece&) = default;
};

// The pieces of text (split at "%" by splitStringToList, so empty pieces are dropped) read in
// pairs, key then value, in order. A last key without a value is left out.
std::vector<KeyValuePiece> ReadKeyValuePieces(const std::wstring& text);

// The value of the first pair whose key is key (compared exactly); "" when there is none.
std::wstring ValueOfKey(const std::vector<KeyValuePiece>& pairs, const std::wstring& key);
std::wstring ValueOfKey(const std::wstring& text, const std::wstring& key);

// The lines of a field description: split at every backslash followed by the letter n, as the
// configuration writes a line break. A text without one is one line.
std::vector<std::wstring> SplitDescriptionLines(const std::wstring& description);

} // namespace qiro::drawing
