#include "qiro/ModuleVersion.h"

#include <windows.h>

#include <memory>
#include <sstream>

namespace qiro {

namespace {

// Reads up to `count` pieces of a dotted or comma-separated version text; a piece that does not
// begin with a number, or a missing piece, leaves its element as it is (0).
void readVersionNumbers(const std::wstring& text, std::uint32_t* numbers, int count)
{
    const std::vector<std::wstring> pieces = splitString(text, L",.");
    for (int i = 0; i < count && i < static_cast<int>(pieces.size()); ++i) {
        std::wistringstream stream(pieces[i]);
        unsigned long value = 0;
        stream >> value;
        if (stream.fail() && value == 0) continue;
        numbers[i] = static_cast<std::uint32_t>(value);
    }
}

// The value of one string of the language-neutral Unicode block, with the length the query
// reports (which counts the terminating null).
bool queryString(const void* block, const wchar_t* name, std::wstring& value)
{
    std::wstring query = std::wstring(L"\\StringFileInfo\\000004b0\\") + name;
    void* data = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(block, query.c_str(), &data, &length) || data == nullptr) return false;
    value.assign(static_cast<const wchar_t*>(data), length);
    return true;
}

std::wstring withoutTerminator(const std::wstring& text)
{
    const auto end = text.find(L'\0');
    return end == std::wstring::npos ? text : text.substr(0, end);
}

} // namespace

ModuleVersion::ModuleVersion(HINSTANCE__* module)
{
    wchar_t path[260] = {};
    if (GetModuleFileNameW(module, path, 259) == 0) return;
    readModuleVersion(*this, path);
}

void readModuleVersion(ModuleVersion& version, const wchar_t* path)
{
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(path, &ignored);
    if (size == 0) return;
    std::unique_ptr<unsigned char[]> block(new (std::nothrow) unsigned char[size]);
    if (!block || !GetFileVersionInfoW(path, 0, size, block.get())) return;

    std::wstring value;
    if (queryString(block.get(), L"FileVersion", value)) readVersionNumbers(value, version.fileVersion, 4);
    // Product versions are three-part; the fourth number stays 0.
    if (queryString(block.get(), L"ProductVersion", value)) readVersionNumbers(value, version.productVersion, 3);
    if (queryString(block.get(), L"SpecialBuild", value)) version.specialBuild = withoutTerminator(value);
    if (queryString(block.get(), L"PrivateBuild", value)) version.privateBuild = withoutTerminator(value);
}

std::vector<std::wstring> splitString(const std::wstring& text, const std::wstring& delimiters)
{
    std::vector<std::wstring> pieces;
    std::wstring::size_type position = 0;
    for (;;) {
        const auto first = text.find_first_not_of(delimiters, position);
        if (first == std::wstring::npos) break;
        const auto last = text.find_first_of(delimiters, first);
        pieces.push_back(text.substr(first, last == std::wstring::npos ? std::wstring::npos : last - first));
        if (last == std::wstring::npos) break;
        position = last;
    }
    return pieces;
}

} // namespace qiro
