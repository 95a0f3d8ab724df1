#pragma once

// A control library opened for the tool: its module and CreateControl, or why there is none.

#include "qiro/Control.h"
#include "qiro/Gdi.h"

#include <string>

namespace render {

struct ControlLibraryFile {
    qiro::Module module;
    CreateControlFunction create = nullptr;
    // One line on why there is no CreateControl (the file does not exist, the system cannot load
    // it, or it does not export CreateControl); empty when there is one.
    std::wstring problem{};
};

ControlLibraryFile OpenControlLibrary(const std::wstring& path);

} // namespace render
