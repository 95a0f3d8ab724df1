/*
 * Builds the fixed table of sixty key rectangles and sizes at compile time, row by row in drawing
 * order, and maps a key size and pressed state to the name of its image list. KeyboardKeys hands
 * out a reference to that single constant table. The table's size, with its arrow keys last at 58
 * and 59 and the caps key at 28, follows from the order of the add calls below.
 */
#include "KeyboardKeys.h"

namespace qiro::screens {

namespace {

using qiro::drawing::Box;

// Each add call fills the next slot, and the calls below make exactly kKeyCount of them: 14, 14,
// 13, 12 and 7 keys in the five rows.
constexpr std::array<KeyPlace, kKeyCount> BuildKeys()
{
    std::array<KeyPlace, kKeyCount> keys{};
    int k = 0;
    auto add = [&keys, &k](int left, int top, int right, int bottom, KeySize size) {
        // Boxes are right- and bottom-exclusive, as KeyPlace states.
        keys[static_cast<std::size_t>(k++)] = KeyPlace{Box{left, top, right, bottom}, size};
    };
    auto run = [&add](int count, int left, int top, int bottom) {
        // Keys 48 px wide on a 50-px pitch leave 2-px gaps; run(13, 1, ...) ends with the key from
        // 601 to 649, so the next key starts at 651.
        for (int i = 0; i < count; ++i) add(left + 50 * i, top, left + 50 * i + 48, bottom, KeySize::Size50x50);
    };
    // Row 1, y 51 to 99.
    run(13, 1, 51, 99);
    add(651, 51, 799, 99, KeySize::Size150x50);
    // Row 2, y 101 to 149, with the tall key down to row 3's bottom.
    add(1, 101, 49, 149, KeySize::Size50x50);
    run(12, 76, 101, 149);
    // The one key that spans two rows, reaching row 3's bottom at 199, so row 3 has no key on its
    // right.
    add(726, 101, 799, 199, KeySize::Size75x100);
    // Row 3, y 151 to 199.
    add(1, 151, 49, 199, KeySize::Size50x50);
    run(12, 101, 151, 199);
    // Row 4, y 201 to 249.
    add(1, 201, 125, 249, KeySize::Size125x50);
    run(10, 126, 201, 249);
    add(626, 201, 799, 249, KeySize::Size125x50);
    // Row 5, y 251 to 299.
    add(1, 251, 75, 299, KeySize::Size75x50);
    add(76, 251, 150, 299, KeySize::Size75x50);
    add(151, 251, 550, 299, KeySize::Size400x50);
    add(551, 251, 625, 299, KeySize::Size75x50);
    add(626, 251, 700, 299, KeySize::Size75x50);
    add(701, 251, 749, 299, KeySize::LeftArrow);
    add(751, 251, 799, 299, KeySize::RightArrow);
    return keys;
}

// Evaluated once at compile time; KeyboardKeys returns a reference to it.
constexpr std::array<KeyPlace, kKeyCount> kKeys = BuildKeys();

} // namespace

const std::array<KeyPlace, kKeyCount>& KeyboardKeys() { return kKeys; }

std::wstring KeyImageListName(KeySize size, bool pressed)
{
    const wchar_t* const state = pressed ? L"Select" : L"Deselect";
    switch (size) {
    // The arrow keys have their own list names and take no size part.
    case KeySize::LeftArrow: return std::wstring(L"SCREEN KEYB Setup Left Arrow Key ") + state;
    case KeySize::RightArrow: return std::wstring(L"SCREEN KEYB Setup Right Arrow Key ") + state;
    default: break;
    }
    // Size50x50, and any size not matched below, falls back to "50_50".
    const wchar_t* name = L"50_50";
    switch (size) {
    case KeySize::Size150x50: name = L"150_50"; break;
    case KeySize::Size75x100: name = L"75_100"; break;
    case KeySize::Size125x50: name = L"125_50"; break;
    case KeySize::Size75x50: name = L"75_50"; break;
    case KeySize::Size400x50: name = L"400_50"; break;
    default: break;
    }
    // For example, Size125x50 pressed gives "SCREEN KEYB Setup Key SZ 125_50 Select".
    return std::wstring(L"SCREEN KEYB Setup Key SZ ") + name + L" " + state;
}

} // namespace qiro::screens
