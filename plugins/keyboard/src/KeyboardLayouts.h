#pragma once

// The keyboard layouts of keyboard.xml: per layout the keys' scan codes and, per modifier level
// (0 normal, 1 shift, 2 caps lock), each key's text. The editors are sized by the layout whose
// name sorts first, so every kept layout has its key and level counts.

#include <map>
#include <set>
#include <string>
#include <vector>

namespace xml {
class Node;
}

namespace keyboard {

struct KeyboardLayoutRecord {
    std::wstring name;
    // levels[j][i]: key i's text at level j.
    std::vector<std::vector<std::wstring>> levels;
    std::vector<long> scanCodes;

    std::size_t keyCount() const { return levels.empty() ? 0 : levels.front().size(); }
    std::size_t levelCount() const { return levels.size(); }
};

// Ordered by name (wide-string less-than).
using KeyboardLayouts = std::map<std::wstring, KeyboardLayoutRecord>;

// One Keyboard element as written in the file.
struct LayoutDescription {
    struct Key {
        long scanCode = 0;
        std::vector<std::wstring> values;
    };
    std::wstring name;
    std::vector<Key> keys;
};

struct KeyboardFile {
    std::set<long> lastKeyboardScanCodes;
    std::set<long> nextKeyboardScanCodes;
    std::vector<LayoutDescription> layouts; // in file order
};

struct LayoutSelection {
    KeyboardLayouts layouts;
    std::vector<std::wstring> problems; // why layouts were dropped, or why none is left
};

// The level count is the first key's number of values; a key with fewer values gets empty texts,
// extra values are ignored.
KeyboardLayoutRecord buildLayout(const LayoutDescription& description);

// Keeps the first layout of each name; drops layouts without keys or levels, then every layout
// whose key or level count differs from the one whose name sorts first.
LayoutSelection selectLayouts(const std::vector<LayoutDescription>& descriptions);

// Reads the root element "Keyboards" of keyboard.xml. Missing LastKeyboard, NextKeyboard or
// Keys elements give empty sets and lists.
KeyboardFile readKeyboardFile(xml::Node& root);

} // namespace keyboard
