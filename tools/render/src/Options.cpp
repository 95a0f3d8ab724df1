/*
 * Turns the argument list into Options. Parse walks the arguments once, filling options from each
 * flag and the words after it, and collects the other words as positional. It then checks which of
 * three modes the flags chose and how many positional words that mode allows. Each fault is thrown
 * as a UsageError, which ParseOptions returns as its line; fields set before the fault stay set.
 */
#include "Options.h"

#include "qiro_tools/NumberArgument.h"

#include <climits>

namespace render {

namespace {

// A usage error: the line that names the wrong argument.
struct UsageError {
    std::wstring line;
};

// A whole decimal number from low to high.
long long WholeNumber(const std::wstring& option, const std::wstring& word, long long low, long long high)
{
    // Returns the value when qiro_tools::WholeNumber yields one, else names the option and its
    // range, e.g. "--size takes a whole number from 1 to 4096, not "0"".
    if (const auto value = qiro_tools::WholeNumber(word, low, high)) return *value;
    throw UsageError{option + L" takes a whole number from " + std::to_wstring(low) + L" to " + std::to_wstring(high) +
                     L", not \"" + word + L"\""};
}

// "b" or "b and c" or "b, c and d".
std::wstring Listed(const std::vector<std::wstring>& words)
{
    std::wstring text;
    for (size_t i = 0; i < words.size(); ++i) {
        // Commas go between words and "and" before the last: {"x", "y", "z"} gives "x, y and z";
        // one word stands alone.
        if (i > 0) text += i + 1 == words.size() ? L" and " : L", ";
        text += words[i];
    }
    return text;
}

void Parse(const std::vector<std::wstring>& args, Options& options)
{
    std::vector<std::wstring> positional;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::wstring& option = args[i];
        // Advances i past the word it returns, so the loop skips it; an option at the end throws
        // rather than reading past args.
        auto next = [&](const wchar_t* what) -> const std::wstring& {
            if (i + 1 >= args.size()) throw UsageError{option + L" needs " + what};
            return args[++i];
        };
        if (option == L"--resources") {
            options.resources = next(L"a folder");
        } else if (option == L"--product") {
            options.product = next(L"a product name");
        } else if (option == L"--fuzz") {
            options.fuzz = WholeNumber(option, next(L"a number of parameter sets"), 0, LLONG_MAX);
        } else if (option == L"--seed") {
            options.seed = static_cast<unsigned>(WholeNumber(option, next(L"a number"), 0, UINT_MAX));
        } else if (option == L"--size") {
            // --size consumes two words, width then height, each from 1 to 4096.
            options.width = static_cast<int>(WholeNumber(option, next(L"a width and a height"), 1, 4096));
            options.height = static_cast<int>(WholeNumber(option, next(L"a width and a height"), 1, 4096));
        } else if (option == L"--fault-scene") {
            options.faultScenePath = next(L"a file");
        } else if (option == L"--dictionary") {
            options.dictionaryPaths.push_back(next(L"a scene file"));
        } else if (option == L"--replay") {
            options.replayPath = next(L"a scene file");
        } else if (option.rfind(L"--", 0) == 0) {
            throw UsageError{L"unknown option " + option};
        } else {
            positional.push_back(option);
        }
    }
    if (positional.empty()) throw UsageError{L"no control library is given"};
    options.controlPath = positional[0];
    // fuzz stays -1 unless --fuzz is given, so --fuzz 0 still selects the fuzz mode.
    const bool fuzz = options.fuzz >= 0;
    if (fuzz && !options.replayPath.empty()) throw UsageError{L"--fuzz and --replay cannot be used together"};
    if (!fuzz && !options.dictionaryPaths.empty()) throw UsageError{L"--dictionary is for --fuzz only"};
    // The fuzz and replay modes take only the control library; the render mode below needs exactly
    // control, scene and picture.
    if (fuzz || !options.replayPath.empty()) {
        if (positional.size() > 1) {
            throw UsageError{std::wstring(fuzz ? L"--fuzz" : L"--replay") + L" takes no scene file or picture: " +
                             positional[1]};
        }
        return;
    }
    if (positional.size() == 1) throw UsageError{L"the scene file and the output picture are missing"};
    if (positional.size() == 2) throw UsageError{L"the output picture is missing"};
    if (positional.size() > 3) {
        throw UsageError{L"too many arguments: " +
                         Listed(std::vector<std::wstring>(positional.begin() + 3, positional.end()))};
    }
    options.scenePath = positional[1];
    options.outputPath = positional[2];
}

} // namespace

std::optional<std::wstring> ParseOptions(const std::vector<std::wstring>& args, Options& options)
{
    try {
        Parse(args, options);
        return std::nullopt;
    } catch (const UsageError& error) {
        return error.line;
    }
}

} // namespace render
