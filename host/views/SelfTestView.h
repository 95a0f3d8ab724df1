#pragma once

// The self-test window: a modeless dialog on the main thread that runs one plug-in's self
// test (or all of them) while it initialises and shows the report. At most one exists; a new
// request replaces it, and closing it only hides it.

#include "HostServices.h"
#include "ListControls.h"
#include "ViewHandles.h"

#include <windows.h>

#include <functional>
#include <memory>
#include <string>

namespace qiro {
class Plugins;
class SelfTest;
}

namespace host {

class SelfTestView {
public:
    // Runs the tests: given the output, fills it (runSelfTest or runAllSelfTests).
    using Run = std::function<void(qiro::SelfTest&)>;

    SelfTestView(std::wstring pluginName, Run run) : name_(std::move(pluginName)), run_(std::move(run)) {}
    ~SelfTestView();
    SelfTestView(const SelfTestView&) = delete;
    SelfTestView& operator=(const SelfTestView&) = delete;

    // Creates, shows and fills the dialog; false when it could not be created.
    bool create();
    HWND handle() const { return dialog_; }
    // The report as the rich-edit control holds it.
    std::wstring text() const;

private:
    static INT_PTR CALLBACK procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
    void initialise(HWND dialog);

    std::wstring name_;
    Run run_;
    HWND dialog_ = nullptr;
    Margins margins_;
    GdiObject font_; // outlives the dialog, which draws with it
};

// The program's self-test window service: opens the view for the registry's plug-ins.
class SelfTestWindow final : public SelfTestWindowService {
public:
    void open(Plugins* registry, const std::wstring& pluginName) override;
    void close() override { view_.reset(); }
    const SelfTestView* view() const { return view_.get(); }

private:
    std::unique_ptr<SelfTestView> view_;
};

} // namespace host
