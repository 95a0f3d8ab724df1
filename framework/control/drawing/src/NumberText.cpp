/*
 * Turns a double into decimal text without the runtime's formatting. ExactExpansion writes the
 * binary value as an exact decimal, using BigDecimal for arbitrary size. RoundToDecimals cuts that
 * decimal at the wanted place and rounds on the first dropped digit. FormatNumber then lays out
 * the sign, the integer part and as many decimals as maxChars allows.
 */
#include "qiro/drawing/NumberText.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace qiro::drawing {

namespace {

// An unsigned integer of any size in base 10^9, least significant limb first.
class BigDecimal {
public:
    // The do-while gives 0 one limb, so digits() always has a back() to read.
    explicit BigDecimal(std::uint64_t value)
    {
        do {
            limbs_.push_back(static_cast<std::uint32_t>(value % kBase));
            value /= kBase;
        } while (value != 0);
    }

    void multiply(std::uint32_t factor)
    {
        std::uint64_t carry = 0;
        for (std::uint32_t& limb : limbs_) {
            // A limb is below 10^9 and the factor below 2^32, so product plus carry stays within
            // 64 bits.
            const std::uint64_t product = static_cast<std::uint64_t>(limb) * factor + carry;
            limb = static_cast<std::uint32_t>(product % kBase);
            carry = product / kBase;
        }
        while (carry != 0) {
            limbs_.push_back(static_cast<std::uint32_t>(carry % kBase));
            carry /= kBase;
        }
    }

    std::string digits() const
    {
        // The top limb is written without padding. Every lower limb is padded to 9 digits, so 10^9
        // comes out as "1000000000".
        std::string text = std::to_string(limbs_.back());
        for (auto limb = limbs_.rbegin() + 1; limb != limbs_.rend(); ++limb) {
            const std::string part = std::to_string(*limb);
            text.append(9 - part.size(), '0');
            text += part;
        }
        return text;
    }

private:
    static constexpr std::uint32_t kBase = 1000000000u;
    std::vector<std::uint32_t> limbs_;
};

// The exact decimal expansion of |value|: |value| = integer(digits) / 10^fractionDigits.
struct ExactDecimal {
    std::string digits;
    int fractionDigits = 0;
};

ExactDecimal ExactExpansion(double value)
{
    const auto bits = std::bit_cast<std::uint64_t>(value);
    // Normal numbers get the hidden bit and the exponent field minus 1075 (bias 1023 plus 52
    // fraction bits). Subnormals keep the fixed exponent -1074.
    const int exponentField = static_cast<int>((bits >> 52) & 0x7FF);
    std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
    int exponent = -1074;
    if (exponentField != 0) {
        mantissa |= std::uint64_t{1} << 52;
        exponent = exponentField - 1075;
    }
    if (mantissa == 0) return {"0", 0};
    // Trailing zero bits are shifted out to shorten the expansion. For example, 0.5 becomes
    // mantissa 1 with exponent -1, which gives digits "5" with one fraction digit.
    while ((mantissa & 1) == 0 && exponent < 0) {
        mantissa >>= 1;
        ++exponent;
    }
    BigDecimal number(mantissa);
    if (exponent >= 0) {
        // Doubling in steps of 2^29 keeps each product within 64 bits.
        for (int left = exponent; left > 0; left -= 29) number.multiply(std::uint32_t{1} << (left < 29 ? left : 29));
        return {number.digits(), 0};
    }
    // m / 2^k = m * 5^k / 10^k; 5^13 is the largest power of five below 2^32.
    for (int left = -exponent; left > 0; left -= 13) {
        std::uint32_t factor = 1;
        // Each step multiplies by 5^13 = 1220703125 or a smaller power of five, so the factor fits
        // in 32 bits.
        for (int i = 0; i < (left < 13 ? left : 13); ++i) factor *= 5;
        number.multiply(factor);
    }
    return {number.digits(), -exponent};
}

// Adds one to a string of decimal digits.
void Increment(std::string& digits)
{
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return;
        }
        *digit = '0';
    }
    // Reached only when every digit was 9, for example "99", which becomes "100".
    digits.insert(digits.begin(), '1');
}

} // namespace

// For example, 1.25 with decimals 1: the exact digits are "125" with 2 fraction digits. "12" is
// kept, the dropped '5' rounds it up to "13", and point = 2 - 1 = 1, which reads 1.3.
RoundedDigits RoundToDecimals(double value, int decimals)
{
    if (decimals < 0) decimals = 0;
    RoundedDigits result;
    // The sign is taken from the sign bit, so -0.0 also reports negative. Its digits stay empty.
    result.negative = std::signbit(value);
    ExactDecimal exact = ExactExpansion(value);
    std::string kept;
    if (exact.fractionDigits <= decimals) {
        kept = exact.digits + std::string(static_cast<size_t>(decimals - exact.fractionDigits), '0');
    } else {
        const size_t dropped = static_cast<size_t>(exact.fractionDigits - decimals);
        // Leading zeros are padded in so that at least one digit is kept. For example, 0.5 with
        // decimals 0 gives "05", keeps "0", and rounds up to "1".
        if (exact.digits.size() <= dropped) exact.digits.insert(0, dropped + 1 - exact.digits.size(), '0');
        const size_t keep = exact.digits.size() - dropped;
        kept = exact.digits.substr(0, keep);
        // The exact expansion is at hand, so the first dropped digit decides; 5 rounds away from zero.
        if (exact.digits[keep] >= '5') Increment(kept);
    }
    const size_t firstNonZero = kept.find_first_not_of('0');
    // When the digits are stripped of leading zeros, point can be 0 or negative. For example, 0.05
    // with decimals 2 gives digits "5" and point -1.
    result.digits = firstNonZero == std::string::npos ? std::string() : kept.substr(firstNonZero);
    result.point = result.digits.empty() ? 0 : static_cast<int>(result.digits.size()) - decimals;
    return result;
}

std::wstring FormatNumber(double value, bool withSign, int decimals, int maxChars)
{
    if (!std::isfinite(value)) return {};
    if (decimals < 0) decimals = 0;
    const RoundedDigits rounded = RoundToDecimals(value, decimals);
    const std::string& digits = rounded.digits;

    std::wstring text;
    // The sign appears only when the rounded digits are non-empty, so a value that rounds to zero,
    // such as -0.04 with decimals 1, gets no sign.
    if (withSign && !digits.empty() && digits[0] != '0') text = rounded.negative ? L"-" : L"+";

    long long count = 0;
    // Below 1, a single "0" is written as the integer part and counted as one character.
    if (rounded.point <= 0) {
        text += L'0';
        count = 1;
    } else {
        for (int i = 0; i < rounded.point; ++i) {
            text += i < static_cast<int>(digits.size()) ? static_cast<wchar_t>(digits[static_cast<size_t>(i)]) : L'0';
        }
        count = rounded.point;
    }

    const long long limit = std::llabs(static_cast<long long>(maxChars));
    long long wanted = decimals;
    // For example, 123.456 with decimals 1 and maxChars 4 gives count 3 and wanted 1, so "123.5".
    // With maxChars 3, count reaches the limit and "123" is returned without a point.
    if (count + decimals > limit) wanted = limit - count;
    if (wanted <= 0 || count >= limit) return text;

    std::wstring decimalDigits;
    // A negative point stands for zeros between the decimal point and the first digit.
    if (rounded.point < 0) decimalDigits.append(static_cast<size_t>(-rounded.point), L'0');
    const size_t integerDigits = rounded.point > 0 ? static_cast<size_t>(rounded.point) : 0;
    for (size_t i = integerDigits; i < digits.size(); ++i) decimalDigits += static_cast<wchar_t>(digits[i]);
    // The decimal digits are cut or padded with zeros to exactly `wanted` places.
    decimalDigits.resize(static_cast<size_t>(wanted), L'0');
    if (maxChars < 0) {
        const size_t last = decimalDigits.find_last_not_of(L'0');
        // With a negative maxChars the trailing zeros go. If nothing is left, the decimal point is
        // not written either.
        decimalDigits.erase(last == std::wstring::npos ? 0 : last + 1);
        if (decimalDigits.empty()) return text;
    }
    text += L'.';
    for (wchar_t digit : decimalDigits) {
        text += digit;
        // count already holds the integer digits, so the total digit count stops at |maxChars|.
        if (++count >= limit) break;
    }
    return text;
}

} // namespace qiro::drawing
