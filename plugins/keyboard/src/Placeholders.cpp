/*
 * Maps a placeholder index to its text and fills one occurrence of it into an attribute path. The
 * search for that text starts at the path's first '%'. The path comes back unchanged when it has
 * no '%', the index is outside the table or the text is not found.
 */
#include "Placeholders.h"

#include <iterator>

namespace keyboard {

const char* placeholderText(unsigned index)
{
    static const char* const texts[] = {"%channel%", "%strip%", "%bay%", "%selecteditem%",
                                        "%effect%",  "%virtualstrip%", "%bayname%"};
    return index < std::size(texts) ? texts[index] : "";
}

std::string replacePlaceholder(const std::string& path, const std::string& value, unsigned index)
{
    const std::size_t firstPercent = path.find('%');
    const std::string placeholder = placeholderText(index);
    if (firstPercent == std::string::npos || placeholder.empty()) return path;
    // For "\A\%channel%\B\%channel%" with index 0 and value "Ch1", only the first "%channel%"
    // becomes "Ch1".
    const std::size_t found = path.find(placeholder, firstPercent);
    if (found == std::string::npos) return path;
    std::string result = path;
    result.replace(found, placeholder.size(), value);
    return result;
}

} // namespace keyboard
