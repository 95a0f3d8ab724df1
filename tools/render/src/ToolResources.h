#pragma once

// The resource library as the render tool loads it: whatever the library reports while it
// loads (each file or strip it refused or read in part, with the reason) goes to standard error,
// followed by the image lists that hold no images and whether the set loaded in part. What it
// reports later, names a control asks for in vain, the tool lists itself at the end of a run.

#include "controlslibrary/ControlsLibrary.h"

#include <string>

namespace render {

class ToolResources {
public:
    ToolResources();
    ToolResources(const ToolResources&) = delete;
    ToolResources& operator=(const ToolResources&) = delete;

    // Loads the folder's resources and says what went wrong. False, with one line on standard
    // error, when the folder does not exist or holds none of the three resource files; a set
    // that loads in part is a warning and gives true.
    bool Load(const std::wstring& folder, const std::wstring& product);

    controlslibrary::ControlsLibrary& library() { return library_; }

private:
    bool loading_ = false;
    controlslibrary::ControlsLibrary library_; // after loading_, which its report reads
};

} // namespace render
