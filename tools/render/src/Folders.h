#pragma once

// Whether the folders the render tool reads its resources from and writes its pictures into
// are there, so that it can say so in one line before it starts.

#include <optional>
#include <string>

namespace render {

// Why the folder cannot be the resources: it does not exist, is not a folder, or holds none of
// ImageListLibrary.xml, Palette.xml and Fonts.xml. Nothing when it holds at least one of them:
// a set that loads in part is the resource library's to report.
std::optional<std::wstring> ResourceFolderProblem(const std::wstring& folder);

// Why no picture can be written at the path: its folder does not exist or is not a folder.
// Nothing for a path in an existing folder or without one (the current folder).
std::optional<std::wstring> OutputFolderProblem(const std::wstring& picture);

} // namespace render
