/*
 * Relays power broadcasts and the two hibernate messages registered by name to one thread as
 * thread messages. The constructor registers the window class and creates a hidden window whose
 * creation data is the object; the window procedure reads that object back through windowObject.
 * Each recognised message is posted to targetThreadId_ with its wParam and lParam unchanged.
 */
#include "PowerMessageWindow.h"

#include "CallbackBoundary.h"
#include "HostMessages.h"
#include "WindowObject.h"

namespace host {

UINT prepareHibernateMessage()
{
    // A registered message number is the same in every process that registers the same name, so
    // the broadcaster and this window agree on it without sharing code. The static registers it
    // once.
    static const UINT message = RegisterWindowMessageW(L"QiroPrepareHibernate");
    return message;
}

UINT startHibernateMessage()
{
    static const UINT message = RegisterWindowMessageW(L"QiroStartHibernate");
    return message;
}

namespace {

constexpr const wchar_t* windowClassName = L"QiroPowerMessages";

// Registered while the program starts, before the hibernate manager can broadcast them.
const UINT registeredAtStart[] = {prepareHibernateMessage(), startHibernateMessage()};

} // namespace

PowerMessageWindow::PowerMessageWindow(DWORD targetThreadId) : targetThreadId_(targetThreadId)
{
    (void)registeredAtStart;
    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = windowClassName;
    RegisterClassW(&windowClass); // fails harmlessly when already registered
    // The object is passed as the creation parameter. window_ owns the handle, and created() tells
    // whether the window exists.
    window_.reset(CreateWindowExW(0, windowClassName, L"", 0, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                  CW_USEDEFAULT, nullptr, nullptr, GetModuleHandleW(nullptr), this));
}

LRESULT CALLBACK PowerMessageWindow::windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept
{
    return atCallbackBoundary(LRESULT(0), [&]() -> LRESULT {
        if (forgedPointerMessage(window, message, GWLP_USERDATA)) return 0;
        auto* self = windowObject<PowerMessageWindow>(window, message, lParam);
        // Messages that arrive before the object is attached get the default handling.
        if (self == nullptr) return DefWindowProcW(window, message, wParam, lParam);
        UINT forwarded = 0;
        if (message == WM_POWERBROADCAST) {
            forwarded = MessagePowerBroadcast;
        } else if (message == prepareHibernateMessage()) {
            forwarded = MessagePrepareHibernate;
        } else if (message == startHibernateMessage()) {
            forwarded = MessageStartHibernate;
        }
        if (forwarded != 0) {
            PostThreadMessageW(self->targetThreadId_, forwarded, wParam, lParam);
            return 0;
        }
        return DefWindowProcW(window, message, wParam, lParam);
    });
}

} // namespace host
