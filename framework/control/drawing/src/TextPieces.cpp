#include "qiro/drawing/TextPieces.h"

namespace qiro::drawing {

void splitStringToList(const std::wstring& text, wchar_t delimiter, std::vector<std::wstring>& pieces)
{
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find(delimiter, start);
        const size_t stop = end == std::wstring::npos ? text.size() : end;
        if (stop > start) pieces.push_back(text.substr(start, stop - start));
        start = stop + 1;
    }
}

std::vector<std::wstring> SplitDescriptionLines(const std::wstring& description)
{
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
