#pragma once

// The command-line numbers of the benchmarks and the render tool. A value a program cannot take
// is never read as something else (as 0, or as the default): the program names the option and
// the value on one line of its standard error and ends with usageExitCode.

#include <optional>
#include <string>
#include <string_view>

namespace qiro_tools {

inline constexpr int usageExitCode = 2;

// A whole decimal number from low to high: an optional "+" or "-" and digits, nothing else (no
// blanks, no "0x", no exponent, no other script's digits); nothing for any other word and for
// a number outside the range.
std::optional<long long> WholeNumber(std::wstring_view word, long long low, long long high);

// `<program>: <option> takes a whole number from <low> to <high>, not "<word>"`, in UTF-8,
// without a line end.
std::string NotAWholeNumber(std::string_view program, std::string_view option, std::wstring_view word,
                            long long low, long long high);

// `<program>: unknown argument "<word>"`, in UTF-8, without a line end.
std::string UnknownArgument(std::string_view program, std::wstring_view word);

// What a program does with a number on its command line: WholeNumber, and when the word is none,
// NotAWholeNumber's line on standard error.
std::optional<long long> ReadWholeNumber(std::string_view program, std::string_view option, std::wstring_view word,
                                         long long low, long long high);

} // namespace qiro_tools
