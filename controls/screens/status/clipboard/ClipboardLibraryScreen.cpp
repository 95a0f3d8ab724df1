/*
 * Holds the clipboard library page's pure helpers: the setter that stores a cell in
 * ClipboardParameters by id, and the texts and numbers the screen control computes from those
 * parameters at paint time, namely the path line, the action and delete labels, the footer, the
 * file-name part, the list position kept within the list and the drive list's separator widths.
 * None of them keeps state, so each result depends only on its arguments.
 */
#include "ClipboardLibraryScreen.h"

#include "qiro/drawing/NumberText.h"
#include "qiro/drawing/ClampToInt.h"

#include <algorithm>

namespace qiro::screens {

using qiro::drawing::RowCountOf;

bool SetClipboardParameter(ClipboardParameters& p, std::int16_t id, const qiro::ValueCell& cell)
{
    // Each id reaches exactly one field; any id outside 1 to 22, zero and negatives included,
    // takes the default branch and stores nothing.
    switch (id) {
    case ClipboardId::ColumnWidths: return cell.read(p.columnWidths);
    case ClipboardId::MainEntries: return cell.read(p.entries);
    case ClipboardId::MainSelectedEntry: return cell.read(p.selected);
    case ClipboardId::MainLibraryName: return cell.read(p.libraryName);
    case ClipboardId::MainTypeName: return cell.read(p.typeName);
    case ClipboardId::ShowImportExport: return cell.read(p.importExport);
    case ClipboardId::DriveEntries: return cell.read(p.driveEntries);
    case ClipboardId::DriveSelectedEntry: return cell.read(p.driveSelected);
    case ClipboardId::SpareInt9: return cell.read(p.unused);
    case ClipboardId::SelectedUsbDrive: return cell.read(p.usbDrive);
    case ClipboardId::MainFreeSpace: return cell.read(p.freeSpace);
    case ClipboardId::DriveFreeSpace: return cell.read(p.driveFreeSpace);
    case ClipboardId::MainBrowseLevel: return cell.read(p.level);
    case ClipboardId::PendingOperation: return cell.read(p.pending);
    case ClipboardId::MessageLine: return cell.read(p.message);
    case ClipboardId::ShowMainAction: return cell.read(p.showAction);
    case ClipboardId::ShowDriveAction: return cell.read(p.showDriveAction);
    case ClipboardId::MarkedEntryName: return cell.read(p.marked);
    case ClipboardId::DriveBrowseLevel: return cell.read(p.driveLevel);
    case ClipboardId::DriveLibraryName: return cell.read(p.driveLibraryName);
    case ClipboardId::DriveTypeName: return cell.read(p.driveTypeName);
    case ClipboardId::SecondMarkedEntryName: return cell.read(p.secondMarked);
    default: return false;
    }
}

std::wstring ClipboardPath(const std::wstring& level, const std::wstring& library, const std::wstring& type)
{
    // The literal is two backslash characters; at the libraries level or an unknown level the path
    // stays just these two. For example, the entries level with library "A" and type "B" gives
    // \\A\B\.
    std::wstring path = L"\\\\";
    if (level == kTypesLevel) path += library + L"\\";
    if (level == kEntriesLevel) path += library + L"\\" + type + L"\\";
    return path;
}

std::wstring ActionLabel(const std::wstring& level, const std::wstring& pending)
{
    // The libraries level wins whatever is pending; at the entries level any other pending text
    // falls through to "SEL".
    if (level == kLibrariesLevel) return L"LOAD";
    if (level == kEntriesLevel) {
        if (pending == L"COPY TO") return L"STORE";
        if (pending == L"PASTE FROM") return L"LOAD";
    }
    return L"SEL";
}

std::wstring DeleteLabel(const std::wstring& level) { return level == kTypesLevel ? L"CLR" : L"DEL"; }

std::wstring ClipboardFooter(std::size_t count, double freeMegabytes)
{
    // Wide enough that no digit is ever cut; the sign only for a negative value.
    constexpr int kAllDigits = 1000;
    const bool negative = freeMegabytes < 0;
    std::wstring size;
    // Only values from 1024 MB up are shown in GB: 2048 gives 2.00 GB. Such a value is never
    // negative, so this branch passes false where the MB branch passes the sign.
    if (freeMegabytes >= 1024) {
        size = qiro::drawing::FormatNumber(freeMegabytes / 1024, false, 2, kAllDigits) + L" GB";
    } else {
        size = qiro::drawing::FormatNumber(freeMegabytes, negative, 0, kAllDigits) + L" MB";
    }
    return L"Items: " + std::to_wstring(count) + L" Free Space: " + size;
}

std::wstring FileNamePart(const std::wstring& path)
{
    // Either separator counts; a text without one is returned whole, and a trailing separator
    // gives an empty name.
    const std::size_t separator = path.find_last_of(L"\\/");
    return separator == std::wstring::npos ? path : path.substr(separator + 1);
}

int ClampedPosition(int selected, std::size_t count)
{
    // Returning early on an empty list keeps the clamp range from becoming 0 to -1.
    if (count == 0) return 0;
    const long long last = static_cast<long long>(RowCountOf(count)) - 1;
    // Clamping in long long compares selected and last without narrowing; the result lies between
    // 0 and last.
    return static_cast<int>(std::clamp<long long>(selected, 0, last));
}

std::vector<int> DriveSeparatorWidths(const std::vector<int>& widths)
{
    std::vector<int> shifted = widths;
    // With fewer than two widths the copy is returned unchanged; otherwise {120, 90, 60} becomes
    // {90, 90, 60}.
    if (shifted.size() >= 2) shifted[0] = shifted[1];
    return shifted;
}

} // namespace qiro::screens
