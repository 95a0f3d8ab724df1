/*
 * Parses short text records. It splits text on a delimiter, pairs '%'-separated pieces into keys
 * and values, finds the value of a key, and breaks descriptions at a backslash-n mark.
 */
#include "qiro/drawing/TextPieces.h"

namespace qiro::drawing {

void splitStringToList(const std::wstring& text, wchar_t delimiter, std::vector<std::wstring>& pieces)
{
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find(delimiter, start);
        const size_t stop = end == std::wstring::npos ? text.size() : end;
        // Empty pieces are dropped, so a%%b gives a and b. Pieces are appended to the caller's
        // vector without clearing it.
        if (stop > start) pieces.push_back(text.substr(start, stop - start));
        start = stop + 1;
    }
}

std::vector<KeyValuePiece> ReadKeyValuePieces(const std::wstring& text)
{
    std::vector<std::wstring> pieces;
    splitStringToList(text, L'%', pieces);
    std::vector<KeyValuePiece> pairs;
    pairs.reserve(pieces.size() / 2);
    // Pieces pair up in order, and an odd last piece is ignored. Because empty pieces were
    // dropped, an empty value shifts every later pair.
    for (std::size_t i = 0; i + 1 < pieces.size(); i += 2) {
        pairs.push_back(KeyValuePiece{std::move(pieces[i]), std::move(pieces[i + 1])});
    }
    return pairs;
}

std::wstring ValueOfKey(const std::vector<KeyValuePiece>& pairs, const std::wstring& key)
{
    for (const KeyValuePiece& pair : pairs) {
        // The first match wins; a missing key gives an empty string.
        if (pair.key == key) return pair.value;
    }
    return {};
}

std::wstring ValueOfKey(const std::wstring& text, const std::wstring& key)
{
    return ValueOfKey(ReadKeyValuePieces(text), key);
}

std::vector<std::wstring> SplitDescriptionLines(const std::wstring& description)
{
    // The mark is a literal backslash followed by n, not a newline. Text with no mark gives one
    // line, and a trailing mark gives an empty last line.
    static const std::wstring kBreak = L"\\n";
    std::vector<std::wstring> lines;
    size_t start = 0;
    for (size_t found = description.find(kBreak); found != std::wstring::npos; found = description.find(kBreak, start)) {
        lines.push_back(description.substr(start, found - start));
        start = found + kBreak.size();
    }
    lines.push_back(description.substr(start));
    return lines;
}

} // namespace qiro::drawing
