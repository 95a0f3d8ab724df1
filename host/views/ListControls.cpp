/*
 * Wraps the list-view messages used by the host's report lists. It also keeps a child control's
 * right and bottom gaps while its parent resizes, and keeps a popup point on a monitor. Each
 * helper sends one or a few messages to the handle it is given.
 */
#include "ListControls.h"

#include <commctrl.h>

#include <vector>

namespace host {

void addListColumn(HWND list, int column, const std::wstring& header, bool rightAligned)
{
    LVCOLUMNW info = {};
    info.mask = LVCF_TEXT | LVCF_FMT | LVCF_WIDTH | LVCF_SUBITEM;
    info.fmt = rightAligned ? LVCFMT_RIGHT : LVCFMT_LEFT;
    info.pszText = const_cast<wchar_t*>(header.c_str());
    // LVM_GETSTRINGWIDTHW measures with the list's current font, so the width matches only the
    // font set at the time the column is added.
    info.cx = static_cast<int>(SendMessageW(list, LVM_GETSTRINGWIDTHW, 0, reinterpret_cast<LPARAM>(header.c_str()))) + 15;
    info.iSubItem = column;
    SendMessageW(list, LVM_INSERTCOLUMNW, column, reinterpret_cast<LPARAM>(&info));
}

void setListColumnText(HWND list, int column, const std::wstring& header)
{
    LVCOLUMNW info = {};
    info.mask = LVCF_TEXT;
    info.pszText = const_cast<wchar_t*>(header.c_str());
    SendMessageW(list, LVM_SETCOLUMNW, column, reinterpret_cast<LPARAM>(&info));
}

int insertListItem(HWND list, const std::wstring& text, int at)
{
    LVITEMW item = {};
    item.mask = LVIF_TEXT | LVIF_PARAM;
    // The default index of 0x7fffffff lies past any end, so the item goes last unless the list
    // sorts.
    item.iItem = at;
    item.pszText = const_cast<wchar_t*>(text.c_str());
    return static_cast<int>(SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
}

void setListCell(HWND list, int item, int column, const std::wstring& text)
{
    LVITEMW cell = {};
    cell.iSubItem = column;
    cell.pszText = const_cast<wchar_t*>(text.c_str());
    SendMessageW(list, LVM_SETITEMTEXTW, item, reinterpret_cast<LPARAM>(&cell));
}

std::wstring listCellText(HWND list, int item, int column)
{
    // Cell text longer than 511 characters comes back cut short. The message returns the number of
    // characters copied, which sets the string's length.
    std::vector<wchar_t> buffer(512);
    LVITEMW cell = {};
    cell.iSubItem = column;
    cell.pszText = buffer.data();
    cell.cchTextMax = static_cast<int>(buffer.size());
    const auto length = SendMessageW(list, LVM_GETITEMTEXTW, item, reinterpret_cast<LPARAM>(&cell));
    return std::wstring(buffer.data(), static_cast<std::size_t>(length));
}

void fitListColumn(HWND list, int column)
{
    // A header longer than 127 characters is measured cut short.
    wchar_t header[128] = L"";
    LVCOLUMNW info = {};
    info.mask = LVCF_TEXT;
    info.pszText = header;
    info.cchTextMax = 128;
    SendMessageW(list, LVM_GETCOLUMNW, column, reinterpret_cast<LPARAM>(&info));
    const int headerWidth = static_cast<int>(SendMessageW(list, LVM_GETSTRINGWIDTHW, 0, reinterpret_cast<LPARAM>(header))) + 15;
    // LVSCW_AUTOSIZE fits the cells only, so the header width is compared afterwards and wins when
    // it is wider. For example, a header measuring 60 needs 75, so cells autosized to 50 are
    // widened to 75.
    SendMessageW(list, LVM_SETCOLUMNWIDTH, column, LVSCW_AUTOSIZE);
    const int cellsWidth = static_cast<int>(SendMessageW(list, LVM_GETCOLUMNWIDTH, column, 0));
    if (cellsWidth < headerWidth) SendMessageW(list, LVM_SETCOLUMNWIDTH, column, headerWidth);
}

void sizeListColumn(HWND list, int column, bool withHeader)
{
    SendMessageW(list, LVM_SETCOLUMNWIDTH, column, withHeader ? LVSCW_AUTOSIZE_USEHEADER : LVSCW_AUTOSIZE);
}

int listItemCount(HWND list) { return static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0)); }

POINT keptOnMonitor(POINT at)
{
    MONITORINFO info = {};
    info.cbSize = sizeof info;
    if (GetMonitorInfoW(MonitorFromPoint(at, MONITOR_DEFAULTTONEAREST), &info)) {
        if (at.x < info.rcMonitor.left) at.x = info.rcMonitor.left;
        // Only x is clamped, to the monitor's left edge or one pixel inside its right edge; y is
        // left alone. If GetMonitorInfoW fails, the point comes back unchanged.
        if (at.x >= info.rcMonitor.right) at.x = info.rcMonitor.right - 1;
    }
    return at;
}

Margins measureMargins(HWND parent, HWND child)
{
    RECT client;
    RECT box;
    GetClientRect(parent, &client);
    GetWindowRect(child, &box);
    // Mapping two points converts both corners of the child's screen rectangle into the parent's
    // client coordinates.
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&box), 2);
    // For example, a client 400 wide and a child ending at 390 give a right margin of 10.
    return Margins{client.right - box.right, client.bottom - box.bottom};
}

void applyMargins(HWND parent, HWND child, const Margins& margins)
{
    RECT client;
    RECT box;
    GetClientRect(parent, &client);
    GetWindowRect(child, &box);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&box), 2);
    // Left and top stay put, and the size is chosen so the gaps match. A client 500 wide, a margin
    // of 10 and a left edge at 12 give width 478.
    SetWindowPos(child, nullptr, 0, 0, client.right - margins.right - box.left, client.bottom - margins.bottom - box.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace host
