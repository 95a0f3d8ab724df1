#pragma once

// Small helpers for report list-view controls and popup positions.

#include <windows.h>

#include <string>

namespace host {

// A column as wide as its header text plus 15 pixels.
void addListColumn(HWND list, int column, const std::wstring& header, bool rightAligned);
void setListColumnText(HWND list, int column, const std::wstring& header);
// Inserts an item (the list may sort it into place); its index or -1.
int insertListItem(HWND list, const std::wstring& text, int at = 0x7fffffff);
void setListCell(HWND list, int item, int column, const std::wstring& text);
std::wstring listCellText(HWND list, int item, int column);
int listItemCount(HWND list);
// Sizes a column to its cells, but never narrower than its header text plus 15 pixels.
void fitListColumn(HWND list, int column);
// Sizes a column to its cells, or to its cells and its header.
void sizeListColumn(HWND list, int column, bool withHeader);
// The point with its x moved onto the monitor it is nearest to.
POINT keptOnMonitor(POINT at);
// Keeps a child's right and bottom distances to its parent's client edges.
struct Margins {
    int right = 0;
    int bottom = 0;
};
Margins measureMargins(HWND parent, HWND child);
void applyMargins(HWND parent, HWND child, const Margins& margins);

} // namespace host
