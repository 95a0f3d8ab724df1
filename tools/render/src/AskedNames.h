#pragma once

// The resource library the render tool hands to a control: it answers from the loaded library
// and remembers every name the library does not have.

#include "controlslibrary/ControlsLibrary.h"

#include <set>
#include <string>

namespace render {

class AskedNames : public qiro::ResourceLibrary {
public:
    explicit AskedNames(controlslibrary::ControlsLibrary& library) : library_(library) {}
    virtual ~AskedNames() = default;

    qiro::ImageList* GetImageList(const std::wstring& name) override
    {
        if (!library_.HasImageList(name)) missing_.insert(L"image list \"" + name + L"\"");
        return library_.GetImageList(name);
    }
    COLORREF GetColor(const std::wstring& name) override
    {
        if (!library_.HasColour(name)) missing_.insert(L"colour \"" + name + L"\"");
        return library_.GetColor(name);
    }
    HFONT GetFont(const std::wstring& name) override
    {
        if (!library_.HasFont(name)) missing_.insert(L"font \"" + name + L"\"");
        return library_.GetFont(name);
    }

    // "colour \"Name\"" and the like, sorted.
    const std::set<std::wstring>& missing() const { return missing_; }

private:
    controlslibrary::ControlsLibrary& library_;
    std::set<std::wstring> missing_;
};

} // namespace render
