/*
 * Remembers each answer from library_ per name and per kind, so the wrapped library is asked for a
 * given colour, font or image list only once.
 */
#include "qiro/KeptResources.h"

namespace qiro {

namespace {

// The kept answer for name, asking the library only the first time.
template <class Value, class Ask>
Value Kept(std::unordered_map<std::wstring, Value>& kept, const std::wstring& name, Ask ask)
{
    const auto found = kept.find(name);
    // A null list or font is kept like any other answer, so a name that is unknown the first time
    // stays unknown.
    if (found != kept.end()) return found->second;
    const Value value = ask();
    kept.emplace(name, value);
    return value;
}

} // namespace

ImageList* KeptResources::GetImageList(const std::wstring& name)
{
    return Kept(imageLists_, name, [&] { return library_->GetImageList(name); });
}

COLORREF KeptResources::GetColor(const std::wstring& name)
{
    return Kept(colours_, name, [&] { return library_->GetColor(name); });
}

HFONT KeptResources::GetFont(const std::wstring& name)
{
    return Kept(fonts_, name, [&] { return library_->GetFont(name); });
}

} // namespace qiro
