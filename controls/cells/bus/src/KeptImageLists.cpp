/*
 * Keeps name-to-list pairs fetched in the constructor and looks them up by linear search, asking
 * the library for any other name.
 */
#include "qiro/cells/KeptImageLists.h"

#include <algorithm>

namespace qiro::cells {

KeptImageLists::KeptImageLists(qiro::ResourceLibrary* library, std::initializer_list<const wchar_t*> names)
    : library(library)
{
    kept.reserve(names.size());
    // A null library, or a name the library lacks, keeps a null list. Get then returns null for
    // that name without asking again.
    for (const wchar_t* name : names) kept.emplace_back(name, library != nullptr ? library->GetImageList(name) : nullptr);
}

qiro::ImageList* KeptImageLists::Get(const std::wstring& name) const
{
    const auto found = std::find_if(kept.begin(), kept.end(), [&](const auto& entry) { return entry.first == name; });
    if (found != kept.end()) return found->second;
    return library != nullptr ? library->GetImageList(name) : nullptr;
}

} // namespace qiro::cells
