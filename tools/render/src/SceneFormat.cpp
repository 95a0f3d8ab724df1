/*
 * Writes a Scene as text that ParseScene reads back. FormatScene puts comment lines and the size
 * first, then one StepLine per step. ValueItems and AppendWords spell each value. QuoteText
 * escapes texts the way SplitWords undoes them, and DoubleWord prints doubles so they read back
 * unchanged.
 */
#include "SceneFormat.h"

#include "qiro/Text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <type_traits>

namespace render {

namespace {

bool IsHighSurrogate(wchar_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(wchar_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

void AppendEscapedCharacter(std::wstring& out, wchar_t c)
{
    wchar_t escape[8];
    std::swprintf(escape, 8, L"\\u%04X", static_cast<unsigned>(c));
    out += escape;
}

template <class Items>
void AppendWords(std::wstring& line, const Items& items)
{
    for (const auto& item : items) {
        line += L' ';
        using T = std::decay_t<decltype(item)>;
        if constexpr (std::is_same_v<T, int>) {
            line += std::to_wstring(item);
        } else if constexpr (std::is_same_v<T, double>) {
            line += DoubleWord(item);
        } else {
            line += QuoteText(item);
        }
    }
}

// " <values...>" of a value.
std::wstring ValueItems(const Value& value)
{
    std::wstring words;
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            // int and unsigned both print in decimal; the kind word before them tells which.
            if constexpr (std::is_same_v<T, int> || std::is_same_v<T, unsigned int>) {
                words += L' ' + std::to_wstring(v);
            } else if constexpr (std::is_same_v<T, double>) {
                words += L' ' + DoubleWord(v);
            } else if constexpr (std::is_same_v<T, std::wstring>) {
                words += L' ' + QuoteText(v);
            } else if constexpr (std::is_same_v<T, CharsText>) {
                words += L' ' + QuoteText(v.text);
            } else {
                // The remaining alternatives are the three vectors and the list, spelt item by
                // item, each after a space.
                AppendWords(words, v);
            }
        },
        value);
    return words;
}

std::wstring StepLine(const Step& step)
{
    if (const auto* set = std::get_if<SetStep>(&step)) {
        // The kind word comes from the variant index: id 3 holding 0.5 becomes "set 3 double 0.5".
        return L"set " + std::to_wstring(set->id) + L' ' + KindName(set->value.index()) + ValueItems(set->value);
    }
    if (const auto* many = std::get_if<SetValuesStep>(&step)) {
        std::wstring line = L"setvalues ";
        line += KindName(many->values.index());
        line += L' ' + std::to_wstring(many->ids.size());
        for (const std::uint16_t id : many->ids) line += L' ' + std::to_wstring(id);
        // The count written is ids.size(), so it matches the ids that follow, whatever the number
        // of values.
        return line + ValueItems(many->values);
    }
    if (const auto* initialise = std::get_if<InitialiseStep>(&step)) {
        // Without both width and height the size is left off.
        if (!initialise->width || !initialise->height) return L"initialise";
        return L"initialise " + std::to_wstring(*initialise->width) + L' ' + std::to_wstring(*initialise->height);
    }
    return std::get<DrawStep>(step).timings ? L"draw timings" : L"draw";
}

} // namespace

std::wstring QuoteText(const std::wstring& text)
{
    std::wstring out = L"\"";
    for (size_t i = 0; i < text.size(); ++i) {
        const wchar_t c = text[i];
        // Quotes and backslashes get a backslash, and newline, return and tab their short escapes,
        // matching SplitWords.
        if (c == L'"' || c == L'\\') {
            out += L'\\';
            out += c;
        } else if (c == L'\n') {
            out += L"\\n";
        } else if (c == L'\r') {
            out += L"\\r";
        } else if (c == L'\t') {
            out += L"\\t";
        } else if (c < 0x20 || c == 0x7F) {
            AppendEscapedCharacter(out, c);
        } else if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            out += c;
            out += text[++i];
        } else if (IsHighSurrogate(c) || IsLowSurrogate(c)) {
            AppendEscapedCharacter(out, c); // alone it has no UTF-8 form
        } else {
            out += c;
        }
    }
    return out + L'"';
}

std::wstring DoubleWord(double value)
{
    if (std::isnan(value)) return L"nan";
    if (std::isinf(value)) return value > 0 ? L"inf" : L"-inf";
    char digits[64];
    // to_chars with no format gives the shortest text that reads back to the same double, e.g. 0.1
    // as "0.1".
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    return qiro::widen(std::string_view(digits, static_cast<size_t>(result.ptr - digits)));
}

std::wstring FormatScene(const Scene& scene, const std::vector<std::wstring>& comments)
{
    std::wstring text;
    // Each comment becomes a "# " line, which ParseScene skips.
    for (const auto& comment : comments) text += L"# " + comment + L'\n';
    text += L"size " + std::to_wstring(scene.width) + L' ' + std::to_wstring(scene.height) + L'\n';
    for (const auto& step : scene.steps) text += StepLine(step) + L'\n';
    return text;
}

} // namespace render
