#pragma once

// What a control is given for its colours, fonts and image lists. The control keeps the pointer
// and never owns it; everything it returns stays the library's.

#include "qiro/ImageList.h"

#include <string>

#include <windows.h>

namespace qiro {

class ResourceLibrary {
public:
    // Null when the library knows no list of that name.
    virtual ImageList* GetImageList(const std::wstring& name) = 0;
    virtual COLORREF GetColor(const std::wstring& name) = 0;
    // Selected by controls, never deleted by them.
    virtual HFONT GetFont(const std::wstring& name) = 0;

protected:
    ~ResourceLibrary() = default;
};

} // namespace qiro
