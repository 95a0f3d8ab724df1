#include "ViewServices.h"

#include <commdlg.h>

namespace host {

namespace {

class SystemPrompts final : public UserPrompts {
public:
    UINT trackPopupMenu(HMENU menu, POINT at, HWND owner) override
    {
        const UINT flags = TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON | TPM_LEFTALIGN | TPM_TOPALIGN;
        return static_cast<UINT>(TrackPopupMenuEx(menu, flags, at.x, at.y, owner, nullptr));
    }

    UINT trackNotificationMenu(HMENU menu, POINT at, HWND owner) override
    {
        // A menu of the notification area closes on a click elsewhere only when its owner was
        // in front and receives a message once the menu has ended.
        SetForegroundWindow(owner);
        const UINT flags = TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON | TPM_RIGHTALIGN | TPM_BOTTOMALIGN;
        const auto chosen = static_cast<UINT>(TrackPopupMenuEx(menu, flags, at.x, at.y, owner, nullptr));
        PostMessageW(owner, WM_NULL, 0, 0);
        return chosen;
    }

    UINT trackDropDownMenu(HMENU menu, const RECT& button, HWND owner) override
    {
        // Below the button, or above it when there is no room below; never over it.
        TPMPARAMS avoid = {};
        avoid.cbSize = sizeof avoid;
        avoid.rcExclude = button;
        const UINT flags = TPM_RETURNCMD | TPM_LEFTBUTTON | TPM_LEFTALIGN | TPM_TOPALIGN | TPM_VERTICAL;
        return static_cast<UINT>(TrackPopupMenuEx(menu, flags, button.left, button.bottom, owner, &avoid));
    }

    std::optional<std::wstring> choosePluginFile(HWND owner) override
    {
        wchar_t path[MAX_PATH] = L"";
        OPENFILENAMEW dialog = {};
        dialog.lStructSize = sizeof dialog;
        dialog.hwndOwner = owner;
        dialog.lpstrFilter = L"Qiro Plugins (*.dll)\0*.dll\0";
        dialog.lpstrFile = path;
        dialog.nMaxFile = MAX_PATH;
        dialog.lpstrDefExt = L"*.dll";
        dialog.Flags = OFN_FILEMUSTEXIST;
        if (!GetOpenFileNameW(&dialog)) return std::nullopt;
        return std::wstring(path);
    }

    INT_PTR runDialog(int resource, HWND parent, DLGPROC procedure, LPARAM parameter) override
    {
        return DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(resource), parent, procedure, parameter);
    }
};

} // namespace

UserPrompts& systemPrompts()
{
    static SystemPrompts prompts;
    return prompts;
}

} // namespace host
