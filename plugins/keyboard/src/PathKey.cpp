#include "PathKey.h"

#include <vector>

namespace keyboard {

namespace {

constexpr std::uint32_t rotate(std::uint32_t value, int bits) { return (value << bits) | (value >> (32 - bits)); }

// Reversibly mixes three words after each full block of twelve bytes.
void mix(std::uint32_t& a, std::uint32_t& b, std::uint32_t& c)
{
    a -= c; a ^= rotate(c, 4);  c += b;
    b -= a; b ^= rotate(a, 6);  a += c;
    c -= b; c ^= rotate(b, 8);  b += a;
    a -= c; a ^= rotate(c, 16); c += b;
    b -= a; b ^= rotate(a, 19); a += c;
    c -= b; c ^= rotate(b, 4);  b += a;
}

// Final avalanche of the three words into c (and b).
void finish(std::uint32_t& a, std::uint32_t& b, std::uint32_t& c)
{
    c ^= b; c -= rotate(b, 14);
    a ^= c; a -= rotate(c, 11);
    b ^= a; b -= rotate(a, 25);
    c ^= b; c -= rotate(b, 16);
    a ^= c; a -= rotate(c, 4);
    b ^= a; b -= rotate(a, 14);
    c ^= b; c -= rotate(b, 24);
}

// Up to four bytes as one little-endian word; missing bytes count as zero.
std::uint32_t word(const unsigned char* bytes, std::size_t available)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < available && i < 4; ++i) value |= static_cast<std::uint32_t>(bytes[i]) << (8 * i);
    return value;
}

} // namespace

HashPair hashLittle2(const unsigned char* bytes, std::size_t length, HashPair initial)
{
    std::uint32_t a = 0xdeadbeefu + static_cast<std::uint32_t>(length) + initial.primary;
    std::uint32_t b = a;
    std::uint32_t c = a + initial.secondary;

    while (length > 12) {
        a += word(bytes, 4);
        b += word(bytes + 4, 4);
        c += word(bytes + 8, 4);
        mix(a, b, c);
        length -= 12;
        bytes += 12;
    }
    // The last block of 1 to 12 bytes; an empty key (or none left) skips the final mixing.
    if (length == 0) return {c, b};
    a += word(bytes, length);
    if (length > 4) b += word(bytes + 4, length - 4);
    if (length > 8) c += word(bytes + 8, length - 8);
    finish(a, b, c);
    return {c, b};
}

std::uint64_t pathKey(std::string_view path)
{
    std::vector<unsigned char> units;
    units.reserve(path.size() * 2);
    for (char character : path) {
        units.push_back(static_cast<unsigned char>(character));
        units.push_back(0);
    }
    const HashPair hash = hashLittle2(units.data(), units.size(), {0, 0});
    return (static_cast<std::uint64_t>(hash.secondary) << 32) | hash.primary;
}

} // namespace keyboard
