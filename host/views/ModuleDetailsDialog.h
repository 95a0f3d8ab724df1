#pragma once

// The module details dialog: every module of this process with its size and the totals.

#include "ListControls.h"
#include "ModuleSizes.h"
#include "ViewResources.h"
#include "ViewServices.h"

#include <windows.h>

#include <vector>

namespace host {

// The modules of the calling process in the order the system lists them.
std::vector<ModuleEntry> modulesOfThisProcess();

class ModuleDetailsDialog {
public:
    static constexpr int listId = IDC_MODULE_LIST;
    INT_PTR runModal(UserPrompts& prompts, HWND parent);
    // For the shared dialog procedure.
    void initialise(HWND dialog);
    const Margins& margins() const { return margins_; }

private:
    Margins margins_;
};

} // namespace host
