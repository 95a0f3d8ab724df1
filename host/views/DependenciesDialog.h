#pragma once

// The dependency dialog of one plug-in: its rows are built from facts the main thread read,
// so the dialog itself touches no plug-in.

#include "DependencyRows.h"
#include "ListControls.h"
#include "ViewServices.h"

#include <windows.h>

namespace host {

class DependenciesDialog {
public:
    DependenciesDialog(std::wstring pluginName, DependencyFacts facts)
        : name_(std::move(pluginName)), rows_(dependencyRows(name_, facts))
    {
    }
    INT_PTR runModal(UserPrompts& prompts, HWND parent);
    static INT_PTR CALLBACK procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) noexcept;

private:
    void initialise(HWND dialog);

    std::wstring name_;
    std::vector<DependencyRow> rows_;
    Margins margins_;
};

} // namespace host
