#pragma once

// The dependency dialog of one plug-in: its rows are built from facts the main thread read,
// so the dialog itself touches no plug-in.

#include "DependencyRows.h"
#include "ListControls.h"
#include "ViewResources.h"
#include "ViewServices.h"

#include <windows.h>

namespace host {

class DependenciesDialog {
public:
    static constexpr int listId = IDC_DEPENDENCY_LIST;
    DependenciesDialog(std::wstring pluginName, DependencyFacts facts)
        : name_(std::move(pluginName)), rows_(dependencyRows(name_, facts))
    {
    }
    INT_PTR runModal(UserPrompts& prompts, HWND parent);
    // For the shared dialog procedure.
    void initialise(HWND dialog);
    const Margins& margins() const { return margins_; }

private:

    std::wstring name_;
    std::vector<DependencyRow> rows_;
    Margins margins_;
};

} // namespace host
