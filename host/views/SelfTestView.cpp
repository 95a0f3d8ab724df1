/*
 * Shows the self-test report in a modeless dialog and replaces that dialog on each request.
 * SelfTestWindow::open builds a Run closure over the registry, creates a SelfTestView and drops it
 * if creation fails. Creating the dialog sends WM_INITDIALOG, whose handler runs the tests into a
 * text stream and fills the edit control with the report. The procedure finds its view through
 * dialogObject, from the pointer passed as the creation parameter. Cancel only hides the window,
 * and WM_NCDESTROY clears the handle so the destructor does not destroy the window a second time.
 */
#include "SelfTestView.h"

#include "CallbackBoundary.h"
#include "Plugins.h"
#include "SelfTestLogfileOutput.h"
#include "SelfTestRuns.h"
#include "ViewResources.h"
#include "WindowObject.h"

#include <sstream>
#include <vector>

namespace host {

SelfTestView::~SelfTestView()
{
    if (dialog_ != nullptr) DestroyWindow(dialog_);
}

bool SelfTestView::create()
{
    dialog_ = CreateDialogParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_SELFTEST), nullptr, procedure,
                                 reinterpret_cast<LPARAM>(this));
    // WM_INITDIALOG is sent during creation, so the tests have already run and the report is
    // filled in by the time this returns.
    return dialog_ != nullptr;
}

std::wstring SelfTestView::text() const
{
    HWND edit = GetDlgItem(dialog_, IDC_SELFTEST_TEXT);
    const int length = GetWindowTextLengthW(edit);
    // One extra slot holds the terminating null that GetWindowTextW writes; an empty control gives
    // a one-element buffer holding only the null.
    std::vector<wchar_t> buffer(static_cast<std::size_t>(length) + 1);
    GetWindowTextW(edit, buffer.data(), length + 1);
    return std::wstring(buffer.data());
}

void SelfTestView::initialise(HWND dialog)
{
    // Assigned here as well because this runs inside CreateDialogParamW, before create() has
    // stored its return value.
    dialog_ = dialog;
    ShowWindow(dialog, SW_SHOW);
    HWND edit = GetDlgItem(dialog, IDC_SELFTEST_TEXT);
    // Measured once from the dialog's layout, then reapplied on each WM_SIZE so the edit control
    // keeps the same distances from the edges.
    margins_ = measureMargins(dialog, edit);

    font_.reset(CreateFontW(14, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                               CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, FF_SWISS, L"Courier New"));
    // font_ keeps ownership of the font; FALSE asks for no immediate redraw.
    if (font_) SendMessageW(edit, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);

    SetWindowTextW(dialog, name_.empty() ? L"Testing all plugins" : (L"Testing " + name_).c_str());
    std::wostringstream stream;
    {
        // The block limits the output object's lifetime to the run and the summary, so it has
        // ended before the stream's text is read.
        SelfTestLogfileOutput output(stream);
        if (run_) run_(output);
        output.writeSummary();
    }
    // The control keeps a line break as one character; "\r\n" keeps lines apart everywhere.
    std::wstring report;
    // Each '\n' gets a '\r' in front of it, for example "a\nb" becomes "a\r\nb".
    for (wchar_t c : stream.str()) {
        if (c == L'\n') report += L'\r';
        report += c;
    }
    SetWindowTextW(edit, report.c_str());
}

INT_PTR CALLBACK SelfTestView::procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) noexcept
{
    return atCallbackBoundary(INT_PTR(FALSE), [&]() -> INT_PTR {
        // When forgedPointerMessage reports the message, it is answered FALSE before any view is
        // looked up.
        if (forgedPointerMessage(dialog, message, DWLP_USER)) return FALSE;
        auto* self = dialogObject<SelfTestView>(dialog, message, lParam);
        if (self == nullptr) return FALSE;
        switch (message) {
        // TRUE lets the dialog manager set the default focus.
        case WM_INITDIALOG: self->initialise(dialog); return TRUE;
        case WM_SIZE:
            applyMargins(dialog, GetDlgItem(dialog, IDC_SELFTEST_TEXT), self->margins_);
            return TRUE;
        case WM_COMMAND:
            if (LOWORD(wParam) == IDCANCEL) {
                ShowWindow(dialog, SW_HIDE);
                return TRUE;
            }
            return FALSE;
        case WM_NCDESTROY: self->dialog_ = nullptr; return FALSE;
        default: return FALSE;
        }
    });
}

void SelfTestWindow::open(Plugins* registry, const std::wstring& pluginName)
{
    // The previous view is destroyed first, so at most one dialog exists, and none is left if the
    // new one fails to open.
    view_.reset();
    if (registry == nullptr) return;
    SelfTestView::Run run;
    if (pluginName.empty()) {
        // The plug-in states are read when the closure runs, which happens during create().
        run = [registry](qiro::SelfTest& output) { runAllSelfTests(*registry, registry->pluginStates(), output); };
    } else {
        run = [registry, pluginName](qiro::SelfTest& output) { runSelfTest(*registry, pluginName, output); };
    }
    view_ = std::make_unique<SelfTestView>(pluginName, std::move(run));
    if (!view_->create()) view_.reset();
}

} // namespace host
