#pragma once

// The placeholders of an attribute path that the graphical user interface writes into a desk,
// filled with the current channel name, strip index and so on before the path is looked up.

#include <string>

namespace keyboard {

enum Placeholder : unsigned {
    PlaceholderChannel = 0,
    PlaceholderStrip = 1,
    PlaceholderBay = 2,
    PlaceholderSelectedItem = 3,
    PlaceholderEffect = 4,
    PlaceholderVirtualStrip = 5,
    PlaceholderBayName = 6,
};

// "%channel%", "%strip%", ...; empty for an index outside the table.
const char* placeholderText(unsigned index);

// When `path` contains a "%": the first occurrence of the placeholder's text at or after the
// first "%" is replaced by `value`; later occurrences stay.
std::string replacePlaceholder(const std::string& path, const std::string& value, unsigned index);

} // namespace keyboard
