/*
 * Cuts text pieces from either end by a signed count. A count of 0 or less gives empty text.
 */
#include "qiro/drawing/ListRead.h"

namespace qiro::drawing {

std::wstring FirstChars(const std::wstring& text, int count)
{
    if (count <= 0) return {};
    // substr stops at the text's end, so a count past the length gives the whole text.
    return text.substr(0, static_cast<std::size_t>(count));
}

std::wstring LastChars(const std::wstring& text, int count)
{
    if (count <= 0) return {};
    const std::size_t keep = static_cast<std::size_t>(count);
    // The guard is needed because text.size() - keep would wrap when keep exceeds the size.
    return text.size() <= keep ? text : text.substr(text.size() - keep);
}

} // namespace qiro::drawing
