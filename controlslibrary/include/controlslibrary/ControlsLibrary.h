#pragma once

// The resource library: colours, fonts and image lists read from Palette.xml, Fonts.xml and
// ImageListLibrary.xml of one directory, each entry limited to products by ProductName, served
// by name. Names and values are read without the white space around them, so indented files
// match. The DLL's exports answer from one global object of this class; the render tool makes
// its own.

#include "controlslibrary/Report.h"
#include "qiro/Gdi.h"
#include "qiro/ResourceLibrary.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace controlslibrary {

class ImageListImpl;

class ControlsLibrary : public qiro::ResourceLibrary {
public:
    // Files refused or read in part are reported to the debugger output, or to `report`.
    ControlsLibrary();
    explicit ControlsLibrary(Report report);
    virtual ~ControlsLibrary();
    ControlsLibrary(const ControlsLibrary&) = delete;
    ControlsLibrary& operator=(const ControlsLibrary&) = delete;

    // Loads ImageListLibrary.xml, Palette.xml and Fonts.xml in this order and stops at the first
    // that fails (entries already read stay). True when all three loaded. Throws nothing.
    bool Create(const std::wstring& directory, const std::wstring& productName);

    // Unknown names: a null list, black, the stock default GUI font; each unknown name is
    // written once to the debugger output.
    qiro::ImageList* GetImageList(const std::wstring& name) override;
    COLORREF GetColor(const std::wstring& name) override;
    HFONT GetFont(const std::wstring& name) override;

    // Whether a name is defined (for tools that report what a control asked for in vain).
    bool HasImageList(const std::wstring& name) const { return imageLists.count(name) != 0; }
    bool HasColour(const std::wstring& name) const { return colours.count(name) != 0; }
    bool HasFont(const std::wstring& name) const { return fonts.count(name) != 0; }
    // The image lists that hold no images (their bitmap could not be read or cut into images),
    // by name in order: what a tool names beside the files the report names.
    std::vector<std::wstring> ImageListsWithoutImages() const;

private:
    bool LoadImageLists(const std::wstring& path);
    bool LoadPalette(const std::wstring& path);
    bool LoadFonts(const std::wstring& path);
    void ReportUnknown(const wchar_t* kind, const std::wstring& name);
    template <class AddEntry>
    bool LoadFile(const std::wstring& path, const std::wstring& container, const std::wstring& entryName,
                  AddEntry addEntry);

    std::map<std::wstring, std::unique_ptr<ImageListImpl>> imageLists;
    std::wstring directory;
    std::map<std::wstring, COLORREF> colours;
    std::map<std::wstring, qiro::Font> fonts;
    std::wstring productName;
    std::set<std::wstring> reported;
    Report report;
};

// The directory joined with a file name by the shell's path append in a 260-character buffer;
// nothing when the directory or the result does not fit.
std::optional<std::wstring> JoinPath(const std::wstring& directory, const std::wstring& file);

} // namespace controlslibrary
