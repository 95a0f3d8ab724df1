/*
 * Implements the notification area interface over Shell_NotifyIconW and hands out one
 * function-local static instance. An icon is identified by its pair of window and id. Adding sets
 * the callback message, the icon and the tip together, and removing names the same pair.
 */
#include "ViewServices.h"

#include <shellapi.h>

#include <algorithm>

namespace host {

namespace {

class SystemNotificationArea final : public NotificationArea {
public:
    bool addIcon(HWND window, UINT id, UINT callbackMessage, HICON icon, const std::wstring& tip) override
    {
        NOTIFYICONDATAW data = {};
        data.cbSize = sizeof data;
        data.hWnd = window;
        data.uID = id;
        data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
        data.uCallbackMessage = callbackMessage;
        data.hIcon = icon;
        // One slot is left for the terminating null, which the zeroed structure already holds; a
        // longer tip is cut short.
        const std::size_t length = std::min(tip.size(), std::size(data.szTip) - 1);
        std::copy_n(tip.begin(), length, data.szTip);
        return Shell_NotifyIconW(NIM_ADD, &data) != FALSE;
    }

    void removeIcon(HWND window, UINT id) override
    {
        NOTIFYICONDATAW data = {};
        data.cbSize = sizeof data;
        data.hWnd = window;
        data.uID = id;
        // The result of the delete is not checked.
        Shell_NotifyIconW(NIM_DELETE, &data);
    }
};

} // namespace

NotificationArea& systemNotificationArea()
{
    static SystemNotificationArea area;
    return area;
}

} // namespace host
