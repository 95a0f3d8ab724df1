/*
 * Checks, with the std::filesystem overloads that report through an error_code instead of
 * throwing, whether the resources folder and a picture's folder are usable. Each function returns
 * one line of text for the first problem it finds and nothing when there is none.
 */
#include "Folders.h"

#include <filesystem>
#include <system_error>

namespace render {

std::optional<std::wstring> ResourceFolderProblem(const std::wstring& folder)
{
    const std::filesystem::path path(folder);
    std::error_code error;
    // An empty name, or an existence check that fails with an error, counts as a missing folder.
    if (folder.empty() || !std::filesystem::exists(path, error)) {
        return L"the resources folder " + folder + L" does not exist";
    }
    if (!std::filesystem::is_directory(path, error)) return L"the resources folder " + folder + L" is not a folder";
    for (const wchar_t* file : {L"ImageListLibrary.xml", L"Palette.xml", L"Fonts.xml"}) {
        // The first of the three files found ends the search: one is enough.
        if (std::filesystem::exists(path / file, error)) return std::nullopt;
    }
    return L"the resources folder " + folder + L" holds none of ImageListLibrary.xml, Palette.xml and Fonts.xml";
}

std::optional<std::wstring> OutputFolderProblem(const std::wstring& picture)
{
    const std::filesystem::path folder = std::filesystem::path(picture).parent_path();
    // A bare file name such as out.png has no parent, which means the current folder, taken as
    // fine.
    if (folder.empty()) return std::nullopt;
    std::error_code error;
    if (std::filesystem::is_directory(folder, error)) return std::nullopt;
    const bool exists = std::filesystem::exists(folder, error);
    return L"cannot write " + picture + L": the folder " + folder.wstring() +
           (exists ? L" is not a folder" : L" does not exist");
}

} // namespace render
