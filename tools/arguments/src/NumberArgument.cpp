/*
 * Decimal command-line numbers are parsed by hand with overflow checks, and the one-line refusal
 * messages are built here. ReadWholeNumber joins the two, printing the message to standard error
 * when parsing gives nothing.
 */
#include "qiro_tools/NumberArgument.h"

#include "qiro/Text.h"

#include <climits>
#include <cstdio>

namespace qiro_tools {

std::optional<long long> WholeNumber(std::wstring_view word, long long low, long long high)
{
    // A sign is taken only from the first character, so "--5" leaves "-5", whose "-" then fails
    // the digit test.
    const bool negative = !word.empty() && word.front() == L'-';
    if (!word.empty() && (word.front() == L'-' || word.front() == L'+')) word.remove_prefix(1);
    if (word.empty()) return std::nullopt;
    // The magnitude, up to that of LLONG_MIN on the negative side.
    const unsigned long long limit = negative ? static_cast<unsigned long long>(LLONG_MAX) + 1 : LLONG_MAX;
    unsigned long long magnitude = 0;
    for (const wchar_t c : word) {
        if (c < L'0' || c > L'9') return std::nullopt;
        const unsigned digit = static_cast<unsigned>(c - L'0');
        // The check runs before multiplying. With limit 9223372036854775807, magnitude
        // 922337203685477580 and digit 8, (limit-8)/10 is 922337203685477579, so the number is
        // refused. Digit 7 passes and gives exactly the limit.
        if (magnitude > (limit - digit) / 10) return std::nullopt;
        magnitude = magnitude * 10 + digit;
    }
    long long value = static_cast<long long>(magnitude);
    // The magnitude of LLONG_MIN does not fit a long long, so that value is set directly instead
    // of by negating.
    if (negative) value = magnitude == limit ? LLONG_MIN : -value;
    // The range check comes after parsing, so a valid number outside low..high is refused, never
    // clamped.
    if (value < low || value > high) return std::nullopt;
    return value;
}

std::string NotAWholeNumber(std::string_view program, std::string_view option, std::wstring_view word,
                            long long low, long long high)
{
    return std::string(program) + ": " + std::string(option) + " takes a whole number from " + std::to_string(low) +
           " to " + std::to_string(high) + ", not \"" + qiro::toUtf8(word) + "\"";
}

std::string UnknownArgument(std::string_view program, std::wstring_view word)
{
    return std::string(program) + ": unknown argument \"" + qiro::toUtf8(word) + "\"";
}

std::optional<long long> ReadWholeNumber(std::string_view program, std::string_view option, std::wstring_view word,
                                         long long low, long long high)
{
    const std::optional<long long> value = WholeNumber(word, low, high);
    if (!value) std::fprintf(stderr, "%s\n", NotAWholeNumber(program, option, word, low, high).c_str());
    return value;
}

} // namespace qiro_tools
