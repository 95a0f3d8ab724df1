#pragma once

// The module details dialog: every module of this process with its size and the totals.

#include "ListControls.h"
#include "ModuleSizes.h"
#include "ViewServices.h"

#include <windows.h>

#include <vector>

namespace host {

// The modules of the calling process in the order the system lists them.
std::vector<ModuleEntry> modulesOfThisProcess();

class ModuleDetailsDialog {
public:
    INT_PTR runModal(UserPrompts& prompts, HWND parent);
    static INT_PTR CALLBACK procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) noexcept;

private:
    void initialise(HWND dialog);
    Margins margins_;
};

} // namespace host
