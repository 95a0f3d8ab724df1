// The exports of QiroControlsLibrary.dll (ordinals 1-4 through the .def file), answered by the
// one library object of the process. Nothing escapes an export.

#include "controlslibrary/ControlsLibrary.h"

namespace {
controlslibrary::ControlsLibrary g_library;
}

extern "C" bool Create(const std::wstring& directory, const std::wstring& productName)
{
    return g_library.Create(directory, productName);
}

extern "C" COLORREF GetColor(const std::wstring& name)
{
    try {
        return g_library.GetColor(name);
    } catch (...) {
        return RGB(0, 0, 0);
    }
}

extern "C" HFONT GetFont(const std::wstring& name)
{
    try {
        return g_library.GetFont(name);
    } catch (...) {
        return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    }
}

extern "C" qiro::ImageList* GetImageList(const std::wstring& name)
{
    try {
        return g_library.GetImageList(name);
    } catch (...) {
        return nullptr;
    }
}
