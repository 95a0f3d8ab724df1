#pragma once

// The 64-bit key under which a channel path is cached: Bob Jenkins' lookup3 hash in its
// two-result form (hashlittle2) over the path as UTF-16 little-endian, both initial values 0.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace keyboard {

struct HashPair {
    std::uint32_t primary;
    std::uint32_t secondary;
};

// lookup3's hashlittle2 over `length` bytes; `initial` holds the primary and secondary initial
// values. The bytes are read one by one, so the result does not depend on alignment.
HashPair hashLittle2(const unsigned char* bytes, std::size_t length, HashPair initial);

// Each narrow character widened to one 16-bit unit (two bytes, low byte first); the key's low
// 32 bits are the primary result, the high 32 bits the secondary one.
std::uint64_t pathKey(std::string_view path);

} // namespace keyboard
