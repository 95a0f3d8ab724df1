#include "SettingsFile.h"

#include "qiro/ModuleVersion.h"
#include "qiro/Text.h"

#include <cwctype>
#include <vector>

namespace host {

namespace {

std::wstring lowerCase(std::wstring text)
{
    for (auto& c : text) c = static_cast<wchar_t>(std::towlower(c));
    return text;
}

void readLine(const std::string& line, SettingsValues& values)
{
    const std::vector<std::wstring> pieces = qiro::splitString(qiro::widen(line), L"=");
    if (pieces.size() != 2) return;
    const std::wstring key = lowerCase(pieces[0]);
    if (key == L"productname") {
        values.model = pieces[1];
    } else if (key == L"platformversion") {
        values.platformVersion = pieces[1];
    } else if (key == L"dspconfig") {
        values.dspConfig = pieces[1];
    }
}

} // namespace

void readSettings(const std::string& contents, SettingsValues& values)
{
    std::size_t start = 0;
    while (start < contents.size()) {
        std::size_t end = contents.find('\n', start);
        if (end == std::string::npos) end = contents.size();
        std::string line = contents.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() <= maximumSettingsLineLength) readLine(line, values);
        start = end + 1;
    }
}

std::array<int, 4> parsePlatformVersion(const std::wstring& text)
{
    std::array<int, 4> result = {0, 0, 0, 0};
    const std::vector<std::wstring> pieces = qiro::splitString(text, L".");
    for (std::size_t i = 0; i < pieces.size() && i < result.size(); ++i) {
        const std::wstring& piece = pieces[i];
        std::size_t position = 0;
        while (position < piece.size() && std::iswspace(piece[position])) ++position;
        unsigned value = 0;
        while (position < piece.size() && piece[position] >= L'0' && piece[position] <= L'9') {
            value = value * 10 + static_cast<unsigned>(piece[position] - L'0');
            ++position;
        }
        result[i] = static_cast<int>(value);
    }
    return result;
}

} // namespace host
