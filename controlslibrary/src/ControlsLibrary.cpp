/*
 * Loads three XML resource files from one directory (image lists, palette colours and fonts) into
 * name-keyed maps, then answers lookups by name. Create records the product name and the
 * normalised directory, then loads the image lists, the palette and the fonts in that order,
 * stopping at the first file that fails. Each loader hands its file to LoadFile, which parses the
 * file, checks the root element, keeps the entries matching the product and passes each one to a
 * lambda that reads the entry's children. A lookup of an unknown name is reported once per kind
 * and name, and returns null, black or the stock GUI font.
 */
#include "controlslibrary/ControlsLibrary.h"

#include "ImageListImpl.h"
#include "controlslibrary/ResourceValues.h"
#include "msxml/Dom.h"
#include "qiro/ColourMath.h"

#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include <shlwapi.h>

namespace controlslibrary {

namespace {

// An entry that lacks a required child: loading stops at it.
struct MissingChild {
    // The child's element name, put into the report that ends loading.
    std::wstring name;
};

// The entries below the container (the root) that take part for the product: none when the
// container itself does not, else every matching entry in document order.
std::vector<msxml::Element> Entries(const msxml::Element& root, const std::wstring& entry, const std::wstring& product)
{
    std::vector<msxml::Element> result;
    // When the container itself is excluded for this product, the whole file contributes nothing,
    // even entries with no ProductName.
    if (!ProductMatches(root.attribute(L"ProductName"), product)) return result;
    for (auto& element : root.children(entry)) {
        if (ProductMatches(element.attribute(L"ProductName"), product)) result.push_back(std::move(element));
    }
    return result;
}

// The first child of that name that takes part for the product, without the white space an
// indented file puts around it.
std::optional<std::wstring> ChildText(const msxml::Element& entry, const std::wstring& name, const std::wstring& product)
{
    // Only the first child matching the product counts. For example, with two Name children where
    // the first has ProductName="Other" and the second has none, the second one's text is used.
    for (const auto& child : entry.children(name)) {
        if (ProductMatches(child.attribute(L"ProductName"), product)) return TrimWhiteSpace(child.text());
    }
    return std::nullopt;
}

std::wstring RequiredText(const msxml::Element& entry, const std::wstring& name, const std::wstring& product)
{
    auto text = ChildText(entry, name, product);
    // LoadFile catches this and stops reading further entries; entries already added stay in their
    // maps.
    if (!text) throw MissingChild{name};
    return *text;
}

int RequiredInteger(const msxml::Element& entry, const std::wstring& name, const std::wstring& product)
{
    // Text that is present but not numeric is not an error: "12px" gives 12 and "abc" gives 0.
    return ParseResourceInteger(RequiredText(entry, name, product));
}

int OptionalInteger(const msxml::Element& entry, const std::wstring& name, const std::wstring& product)
{
    const auto text = ChildText(entry, name, product);
    // An absent child gives 0. For ImageWidth or ImageHeight, that makes ImageSizeOf derive the
    // size from the bitmap and the count.
    return text ? ParseResourceInteger(*text) : 0;
}

} // namespace

// Loads one file and hands each entry to addEntry; false when the file does not exist, cannot be
// read or an entry lacks a required child (entries before it stay). A root that is not the container
// holds no entries: the file loads empty, and is reported.
template <class AddEntry>
bool ControlsLibrary::LoadFile(const std::wstring& path, const std::wstring& container, const std::wstring& entryName,
                               AddEntry addEntry)
{
    try {
        // Said here: some parsers give no reason for a file that is not there.
        std::error_code error;
        // Only a definite "not there" is reported here. When the check itself fails, loading goes
        // on and the parser's error is reported instead.
        if (!std::filesystem::exists(std::filesystem::path(path), error) && !error) {
            report(path + L": no such file");
            return false;
        }
        msxml::Document document;
        document.load(path);
        const msxml::Element root = document.root();
        // A wrong root still returns true, so Create goes on to the next file.
        if (root.name() != container) {
            report(path + L": the root element is <" + root.name() + L">, not <" + container + L">; no entries read");
            return true;
        }
        // addEntry may throw MissingChild part-way through the list, which leaves the earlier
        // entries loaded.
        for (const auto& entry : Entries(root, entryName, productName)) addEntry(entry);
        return true;
    } catch (const MissingChild& missing) {
        report(path + L": an entry has no " + missing.name + L"; loading stops there");
    } catch (const msxml::Error& error) {
        // The parser's message is reported as it is, without the path prepended.
        report(error.message());
    } catch (...) {
        report(path + L": reading failed");
    }
    return false;
}

std::optional<std::wstring> JoinPath(const std::wstring& directory, const std::wstring& file)
{
    // The buffer is zero-filled because std::wstring::copy writes no terminator, so the copied
    // directory ends at the first zero.
    wchar_t buffer[MAX_PATH] = {};
    // Each part must be shorter than MAX_PATH so that the copy plus its terminator fits.
    // PathAppendW returns false when the joined path would not fit, giving nothing.
    if (directory.size() >= MAX_PATH || file.size() >= MAX_PATH) return std::nullopt;
    directory.copy(buffer, directory.size());
    if (!PathAppendW(buffer, file.c_str())) return std::nullopt;
    return std::wstring(buffer);
}

ControlsLibrary::ControlsLibrary() : report(ReportToDebugger) {}
ControlsLibrary::ControlsLibrary(Report reportTo) : report(std::move(reportTo)) {}
ControlsLibrary::~ControlsLibrary() = default;

bool ControlsLibrary::Create(const std::wstring& directoryGiven, const std::wstring& product)
{
    try {
        // Set first: the loader lambdas read productName for every child they look up.
        productName = product;
        const auto imageListPath = JoinPath(directoryGiven, L"ImageListLibrary.xml");
        if (!imageListPath) {
            report(L"the directory is too long for a path: " + directoryGiven);
            return false;
        }
        // The directory as the path append normalised it: bitmaps are found there.
        std::wstring normalised = *imageListPath;
        // The directory is the joined path up to its last backslash. "C:\Res" gives
        // "C:\Res\ImageListLibrary.xml", and from that "C:\Res". A path with no backslash gives an
        // empty directory.
        const size_t slash = normalised.find_last_of(L'\\');
        directory = slash == std::wstring::npos ? std::wstring() : normalised.substr(0, slash);
        // The directory must be set before this call, because every bitmap name is joined to it.
        if (!LoadImageLists(*imageListPath)) return false;
        const auto palettePath = JoinPath(directoryGiven, L"Palette.xml");
        if (!palettePath || !LoadPalette(*palettePath)) return false;
        const auto fontsPath = JoinPath(directoryGiven, L"Fonts.xml");
        return fontsPath && LoadFonts(*fontsPath);
    } catch (...) {
        report(L"loading the resources from " + directoryGiven + L" failed");
        return false;
    }
}

bool ControlsLibrary::LoadImageLists(const std::wstring& path)
{
    // The session lasts for the whole file, since each ImageListImpl decodes its strip through
    // GDI+ while it is constructed.
    const GdiPlusSession gdiPlus;
    if (!gdiPlus) report(L"GDI+ could not be started; the image lists of " + path + L" stay empty");
    return LoadFile(path, L"ImageLists", L"ImageList", [&](const msxml::Element& entry) {
        std::wstring name = RequiredText(entry, L"Name", productName);
        const std::wstring bitmapName = RequiredText(entry, L"Bitmap", productName);
        const int width = OptionalInteger(entry, L"ImageWidth", productName);
        const int height = OptionalInteger(entry, L"ImageHeight", productName);
        const int count = RequiredInteger(entry, L"ImageCount", productName);
        // Presence alone sets these flags: any matching child turns them on, whatever its text,
        // including "0" or empty text.
        const bool transparent = ChildText(entry, L"Transparent", productName).has_value();
        const bool invert = ChildText(entry, L"Invert", productName).has_value();
        // The first entry with a name wins. A later duplicate is still read first, though, so if
        // it lacks a required child, loading stops there.
        if (imageLists.count(name) != 0) return;
        const auto bitmapPath = JoinPath(directory, bitmapName);
        std::unique_ptr<ImageListImpl> list;
        if (bitmapPath && gdiPlus) {
            list = std::make_unique<ImageListImpl>(*bitmapPath, width, height, count, transparent, invert, report);
        } else {
            if (!bitmapPath) report(L"the path of bitmap " + bitmapName + L" of list " + name + L" is too long");
            // An empty list is still stored under the name, so GetImageList finds it and
            // ImageListsWithoutImages names it.
            list = std::make_unique<ImageListImpl>();
        }
        imageLists.emplace(std::move(name), std::move(list));
    });
}

bool ControlsLibrary::LoadPalette(const std::wstring& path)
{
    return LoadFile(path, L"Colours", L"Colour", [&](const msxml::Element& entry) {
        std::wstring name = RequiredText(entry, L"Name", productName);
        const int red = RequiredInteger(entry, L"Red", productName);
        const int green = RequiredInteger(entry, L"Green", productName);
        const int blue = RequiredInteger(entry, L"Blue", productName);
        // emplace leaves an existing name untouched, so the first colour of a name is kept.
        colours.emplace(std::move(name), static_cast<COLORREF>(MakeColour(red, green, blue)));
    });
}

bool ControlsLibrary::LoadFonts(const std::wstring& path)
{
    return LoadFile(path, L"Fonts", L"Font", [&](const msxml::Element& entry) {
        std::wstring name = RequiredText(entry, L"Name", productName);
        const std::wstring face = RequiredText(entry, L"FontName", productName);
        const int size = RequiredInteger(entry, L"Size", productName);
        const int bold = RequiredInteger(entry, L"Bold", productName);
        const bool italic = ChildText(entry, L"Italic", productName).has_value();
        if (fonts.count(name) != 0) return;
        // Any non-zero Bold gives FW_BOLD. Size goes in as CreateFontW's height: positive means
        // cell height and negative means character height, in logical units.
        qiro::Font font(CreateFontW(size, 0, 0, 0, bold != 0 ? FW_BOLD : FW_NORMAL, italic ? TRUE : FALSE, FALSE, FALSE,
                                    ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                    DEFAULT_PITCH | FF_DONTCARE, face.c_str()));
        // A font whose CreateFontW failed is stored anyway; GetFont treats its empty handle as
        // unknown.
        fonts.emplace(std::move(name), std::move(font));
    });
}

std::vector<std::wstring> ControlsLibrary::ImageListsWithoutImages() const
{
    std::vector<std::wstring> names;
    for (const auto& [name, list] : imageLists) {
        if (!list->HoldsImages()) names.push_back(name);
    }
    return names;
}

void ControlsLibrary::ReportUnknown(const wchar_t* kind, const std::wstring& name)
{
    try {
        // The key combines kind and name, so each unknown name is reported once per kind. Anything
        // thrown while reporting is swallowed, so a lookup never fails because of its report.
        if (reported.insert(std::wstring(kind) + L":" + name).second) report(std::wstring(L"unknown ") + kind + L" \"" + name + L"\"");
    } catch (...) {
    }
}

qiro::ImageList* ControlsLibrary::GetImageList(const std::wstring& name)
{
    const auto found = imageLists.find(name);
    // The map owns the list; the pointer stays valid as long as the library object lives.
    if (found != imageLists.end()) return found->second.get();
    ReportUnknown(L"image list", name);
    return nullptr;
}

COLORREF ControlsLibrary::GetColor(const std::wstring& name)
{
    const auto found = colours.find(name);
    if (found != colours.end()) return found->second;
    ReportUnknown(L"colour", name);
    return RGB(0, 0, 0);
}

HFONT ControlsLibrary::GetFont(const std::wstring& name)
{
    const auto found = fonts.find(name);
    // A font entry that holds no handle is answered like a missing one.
    if (found != fonts.end() && found->second) return found->second.get();
    ReportUnknown(L"font", name);
    // A stock object: never deleted.
    return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

} // namespace controlslibrary
