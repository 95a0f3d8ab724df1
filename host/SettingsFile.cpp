/*
 * Reads settings text into SettingsValues and parses dotted version text. readSettings first turns
 * the contents into narrow text, then cuts it into lines. Each line of acceptable length goes to
 * readLine, which matches three keys case-insensitively.
 */
#include "SettingsFile.h"

#include "qiro/ModuleVersion.h"
#include "qiro/Text.h"

#include <cwctype>
#include <string_view>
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
    // A line must split into exactly two pieces; any other line is ignored. An unknown key leaves
    // every field alone.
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

// The file's narrow text. The console's own editor may save the file with a byte-order mark: a
// UTF-8 mark is passed over; UTF-16 text with a mark is read as the wide text it is, narrowed
// as every wide text of the host is. Anything else is taken as it stands.
std::string narrowText(const std::string& contents)
{
    const std::string_view bytes = contents;
    // The three-byte UTF-8 mark is dropped.
    if (bytes.starts_with("\xEF\xBB\xBF")) return contents.substr(3);
    const bool littleEndian = bytes.starts_with("\xFF\xFE");
    if (!littleEndian && !bytes.starts_with("\xFE\xFF")) return contents;
    std::wstring text;
    text.reserve(bytes.size() / 2);
    // Example: bytes FF FE 41 00 are read little-endian as L'A'; after FE FF the pairs are read
    // big-endian. An odd last byte is left out by the loop bound.
    for (std::size_t at = 2; at + 1 < bytes.size(); at += 2) {
        const auto first = static_cast<unsigned char>(bytes[at]);
        const auto second = static_cast<unsigned char>(bytes[at + 1]);
        text.push_back(static_cast<wchar_t>(littleEndian ? (second << 8) | first : (first << 8) | second));
    }
    return qiro::narrow(text);
}

} // namespace

void readSettings(const std::string& fileContents, SettingsValues& values)
{
    const std::string contents = narrowText(fileContents);
    std::size_t start = 0;
    while (start < contents.size()) {
        std::size_t end = contents.find('\n', start);
        if (end == std::string::npos) end = contents.size();
        std::string line = contents.substr(start, end - start);
        // Lines may end in \r\n or \n, and a last line without a newline is still read.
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
