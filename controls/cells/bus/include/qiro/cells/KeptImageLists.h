#pragma once

// The image lists a cell fetches once when it is created and keeps for its life (the library
// owns them). Any other name, such as a list the host names in a parameter, is asked of the
// library when it is drawn.

#include "qiro/ImageList.h"
#include "qiro/ResourceLibrary.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace qiro::cells {

class KeptImageLists {
public:
    KeptImageLists(qiro::ResourceLibrary* library, std::initializer_list<const wchar_t*> names);

    // The kept list of that name, or the library's answer for a name not kept; null when
    // neither knows it.
    qiro::ImageList* Get(const std::wstring& name) const;

private:
    qiro::ResourceLibrary* library;
    std::vector<std::pair<std::wstring, qiro::ImageList*>> kept;
};

} // namespace qiro::cells
