#pragma once

// The resource library as a control sees it through ControlBase: every colour, font and image
// list is asked of the library by name the first time and then answered from what was kept,
// since the library's answers do not change while it is loaded. A name a control has not
// asked for before (a parameter that selects another colour, say) goes to the library.

#include "qiro/ResourceLibrary.h"

#include <string>
#include <unordered_map>

namespace qiro {

class KeptResources : public ResourceLibrary {
public:
    explicit KeptResources(ResourceLibrary* library) : library_(library) {}
    virtual ~KeptResources() = default;
    KeptResources(const KeptResources&) = delete;
    KeptResources& operator=(const KeptResources&) = delete;

    ImageList* GetImageList(const std::wstring& name) override;
    COLORREF GetColor(const std::wstring& name) override;
    HFONT GetFont(const std::wstring& name) override;

private:
    ResourceLibrary* library_;
    std::unordered_map<std::wstring, ImageList*> imageLists_;
    std::unordered_map<std::wstring, COLORREF> colours_;
    std::unordered_map<std::wstring, HFONT> fonts_;
};

} // namespace qiro
