/*
 * Reads the scene text format into a Scene. ParseScene splits the text into lines, and SplitWords
 * breaks each line into words, handling quotes and escapes. Each command becomes a step through
 * ParseValue, ParseSetValues and the number parsers, and its line number goes into stepLines.
 * Every fault throws SceneError with the line. KindName gives each Value alternative its scene
 * word, and FramePath names the picture for each frame.
 */
#include "Scene.h"

#include "qiro/Text.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cwchar>

namespace render {

namespace {

long long ParseInteger(const std::wstring& word, int line, long long low, long long high)
{
    if (word.empty()) throw SceneError(line, "a number is missing");
    wchar_t* end = nullptr;
    // errno is cleared first so that only this call's overflow shows as ERANGE.
    errno = 0;
    // Base 0 lets wcstoll read 0x hex and leading-zero octal as well as decimal: "0x10" gives 16
    // and "010" gives 8.
    const long long value = std::wcstoll(word.c_str(), &end, 0);
    // The whole word must be consumed: "12a" stops at 'a' and is refused, as is a number past long
    // long or outside low to high.
    if (end == word.c_str() || *end != L'\0' || errno == ERANGE || value < low || value > high) {
        throw SceneError(line, "not a whole number in range: " + qiro::toUtf8(word));
    }
    return value;
}

double ParseDouble(const std::wstring& word, int line)
{
    wchar_t* end = nullptr;
    const double value = std::wcstod(word.c_str(), &end);
    // wcstod also accepts nan and inf, the words DoubleWord writes, so they read back; trailing
    // characters are refused.
    if (word.empty() || end == word.c_str() || *end != L'\0')
        throw SceneError(line, "not a number: " + qiro::toUtf8(word));
    return value;
}

Value ParseValue(const std::wstring& kind, const std::vector<std::wstring>& items, int line)
{
    // single throws unless exactly one item follows; the scalar kinds and chars use it.
    auto single = [&]() -> const std::wstring& {
        if (items.size() != 1) throw SceneError(line, "kind " + qiro::toUtf8(kind) + " takes exactly one value");
        return items[0];
    };
    if (kind == L"int") return static_cast<int>(ParseInteger(single(), line, INT_MIN, INT_MAX));
    if (kind == L"uint") return static_cast<unsigned int>(ParseInteger(single(), line, 0, UINT_MAX));
    if (kind == L"double") return ParseDouble(single(), line);
    if (kind == L"string") return single();
    // Vector kinds take any number of items, none giving an empty vector; strings and list keep
    // the words as split, quotes removed.
    if (kind == L"ints") {
        std::vector<int> values;
        for (const auto& item : items) values.push_back(static_cast<int>(ParseInteger(item, line, INT_MIN, INT_MAX)));
        return values;
    }
    if (kind == L"doubles") {
        std::vector<double> values;
        for (const auto& item : items) values.push_back(ParseDouble(item, line));
        return values;
    }
    if (kind == L"strings") return items;
    if (kind == L"list") return std::list<std::wstring>(items.begin(), items.end());
    if (kind == L"chars") return CharsText{single()};
    throw SceneError(line, "unknown kind " + qiro::toUtf8(kind) +
                               " (int, uint, double, string, ints, doubles, strings, list, chars)");
}

// setvalues <ints|doubles|strings> <number of ids> <ids...> <values...>
SetValuesStep ParseSetValues(const std::vector<std::wstring>& words, int line)
{
    if (words.size() < 3) throw SceneError(line, "setvalues takes a kind, the number of ids, the ids and the values");
    const std::wstring& kind = words[1];
    if (kind != L"ints" && kind != L"doubles" && kind != L"strings") {
        throw SceneError(line, "setvalues takes ints, doubles or strings");
    }
    // The count is capped at 100000 and must be met by the words. Whatever follows the ids, even
    // nothing, becomes the values: "setvalues ints 2 7 8 1 0" gives ids 7, 8 and values 1, 0.
    const auto count = static_cast<size_t>(ParseInteger(words[2], line, 0, 100000));
    if (words.size() < 3 + count) throw SceneError(line, "setvalues names fewer ids than its count");
    SetValuesStep step;
    for (size_t i = 0; i < count; ++i) {
        step.ids.push_back(static_cast<std::uint16_t>(ParseInteger(words[3 + i], line, 0, USHRT_MAX)));
    }
    step.values = ParseValue(
        kind, std::vector<std::wstring>(words.begin() + 3 + static_cast<std::ptrdiff_t>(count), words.end()), line);
    return step;
}

// Four hex digits at `at`, or nothing.
std::optional<wchar_t> HexCharacter(const std::wstring& line, size_t at)
{
    if (at + 4 > line.size()) return std::nullopt;
    unsigned value = 0;
    for (size_t i = at; i < at + 4; ++i) {
        const wchar_t c = line[i];
        unsigned digit = 0;
        if (c >= L'0' && c <= L'9') {
            digit = static_cast<unsigned>(c - L'0');
        } else if (c >= L'a' && c <= L'f') {
            digit = static_cast<unsigned>(c - L'a' + 10);
        } else if (c >= L'A' && c <= L'F') {
            digit = static_cast<unsigned>(c - L'A' + 10);
        } else {
            return std::nullopt;
        }
        // Most significant digit first: "00e9" gives ((0*16+0)*16+14)*16+9 = 233.
        value = value * 16 + digit;
    }
    return static_cast<wchar_t>(value);
}

} // namespace

const wchar_t* KindName(size_t kind)
{
    // The order follows the Value alternatives, so names[v.index()] is v's scene word and matches
    // ParseValue's kind words.
    static const wchar_t* const names[kKindCount] = {L"int",     L"double", L"string", L"ints", L"doubles",
                                                     L"strings", L"list",   L"uint",   L"chars"};
    return kind < kKindCount ? names[kind] : L"?";
}

SceneError::SceneError(int line, const std::string& what)
    : std::runtime_error("line " + std::to_string(line) + ": " + what), line_(line)
{
}

int Scene::drawCount() const
{
    int count = 0;
    for (const auto& step : steps) count += std::holds_alternative<DrawStep>(step) ? 1 : 0;
    return count;
}

std::vector<std::wstring> SplitWords(const std::wstring& line)
{
    std::vector<std::wstring> words;
    size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && (line[at] == L' ' || line[at] == L'\t' || line[at] == L'\r')) ++at;
        if (at >= line.size()) break;
        std::wstring word;
        if (line[at] == L'"') {
            ++at;
            bool closed = false;
            while (at < line.size()) {
                const wchar_t c = line[at++];
                if (c == L'"') {
                    closed = true;
                    break;
                }
                // A backslash before a character with no escape is kept, and that character is
                // read on the next pass as usual.
                if (c != L'\\' || at >= line.size()) {
                    word.push_back(c);
                } else if (line[at] == L'"' || line[at] == L'\\') {
                    word.push_back(line[at++]);
                } else if (line[at] == L'n' || line[at] == L'r' || line[at] == L't') {
                    word.push_back(line[at] == L'n' ? L'\n' : line[at] == L'r' ? L'\r' : L'\t');
                    ++at;
                } else if (const auto hex = line[at] == L'u' ? HexCharacter(line, at + 1) : std::nullopt) {
                    word.push_back(*hex);
                    at += 5;
                } else {
                    word.push_back(c);
                }
            }
            // ParseScene catches this and throws again with the number of the line being read.
            if (!closed) throw SceneError(0, "a quoted text is not closed");
        } else {
            while (at < line.size() && line[at] != L' ' && line[at] != L'\t' && line[at] != L'\r')
                word.push_back(line[at++]);
        }
        words.push_back(std::move(word));
    }
    return words;
}

Scene ParseScene(const std::wstring& text)
{
    Scene scene;
    bool sized = false;
    int lineNumber = 0;
    size_t start = 0;
    // Each pass takes one line up to \n or the text's end; start then passes the \n, so the loop
    // ends once start runs beyond the text.
    while (start <= text.size()) {
        size_t end = text.find(L'\n', start);
        if (end == std::wstring::npos) end = text.size();
        const std::wstring line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        std::vector<std::wstring> words;
        try {
            words = SplitWords(line);
        } catch (const SceneError& error) {
            throw SceneError(lineNumber, "a quoted text is not closed");
        }
        // Blank lines and lines whose first word starts with # make no step and no stepLines
        // entry.
        if (words.empty() || words[0].front() == L'#') continue;
        const std::wstring& command = words[0];
        if (command == L"size") {
            if (words.size() != 3) throw SceneError(lineNumber, "size takes a width and a height");
            scene.width = static_cast<int>(ParseInteger(words[1], lineNumber, 1, 4096));
            scene.height = static_cast<int>(ParseInteger(words[2], lineNumber, 1, 4096));
            sized = true;
        } else if (command == L"set") {
            if (words.size() < 3) throw SceneError(lineNumber, "set takes an id, a kind and its values");
            SetStep step;
            // set ids are signed, -32768 to 32767, while setvalues ids run 0 to 65535.
            step.id = static_cast<std::int16_t>(ParseInteger(words[1], lineNumber, SHRT_MIN, SHRT_MAX));
            step.value = ParseValue(words[2], std::vector<std::wstring>(words.begin() + 3, words.end()), lineNumber);
            scene.steps.emplace_back(std::move(step));
            // Every step branch pushes to stepLines as well as steps, so stepLines[i] is the line
            // of steps[i].
            scene.stepLines.push_back(lineNumber);
        } else if (command == L"setvalues") {
            scene.steps.emplace_back(ParseSetValues(words, lineNumber));
            scene.stepLines.push_back(lineNumber);
        } else if (command == L"initialise") {
            if (words.size() != 1 && words.size() != 3)
                throw SceneError(lineNumber, "initialise takes nothing or a size");
            InitialiseStep step;
            if (words.size() == 3) {
                // initialise allows 0, unlike size, which starts at 1; without a size both
                // optionals stay empty.
                step.width = static_cast<int>(ParseInteger(words[1], lineNumber, 0, 4096));
                step.height = static_cast<int>(ParseInteger(words[2], lineNumber, 0, 4096));
            }
            scene.steps.emplace_back(step);
            scene.stepLines.push_back(lineNumber);
        } else if (command == L"draw") {
            if (words.size() > 2 || (words.size() == 2 && words[1] != L"timings")) {
                throw SceneError(lineNumber, "draw takes nothing or \"timings\"");
            }
            scene.steps.emplace_back(DrawStep{words.size() == 2});
            scene.stepLines.push_back(lineNumber);
        } else {
            throw SceneError(lineNumber, "unknown command " + qiro::toUtf8(command));
        }
        if (end == text.size()) break;
    }
    // A size line is required but may stand anywhere; a later one overrides an earlier one.
    if (!sized) throw SceneError(lineNumber, "the scene gives no size");
    return scene;
}

std::wstring FramePath(const std::wstring& path, int n, int frames)
{
    // One frame keeps the path; otherwise a trailing .png is cut and a three-digit number added:
    // "out.png", frame 2 of 3, gives "out-002.png".
    if (frames <= 1) return path;
    std::wstring stem = path;
    if (stem.size() >= 4 && stem.compare(stem.size() - 4, 4, L".png") == 0) stem.resize(stem.size() - 4);
    wchar_t number[16];
    std::swprintf(number, 16, L"-%03d.png", n);
    return stem + number;
}

} // namespace render
