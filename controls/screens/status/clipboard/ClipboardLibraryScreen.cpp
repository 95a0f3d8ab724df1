#include "ClipboardLibraryScreen.h"

#include "qiro/drawing/NumberText.h"
#include "qiro/drawing/ClampToInt.h"

#include <algorithm>

namespace qiro::screens {

using qiro::drawing::RowCountOf;

bool SetClipboardParameter(ClipboardParameters& p, std::int16_t id, const qiro::ValueCell& cell)
{
    switch (id) {
    case 1: return cell.read(p.columnWidths);
    case 2: return cell.read(p.entries);
    case 3: return cell.read(p.selected);
    case 4: return cell.read(p.libraryName);
    case 5: return cell.read(p.typeName);
    case 6: return cell.read(p.importExport);
    case 7: return cell.read(p.driveEntries);
    case 8: return cell.read(p.driveSelected);
    case 9: return cell.read(p.unused);
    case 10: return cell.read(p.usbDrive);
    case 11: return cell.read(p.freeSpace);
    case 12: return cell.read(p.driveFreeSpace);
    case 13: return cell.read(p.level);
    case 14: return cell.read(p.pending);
    case 15: return cell.read(p.message);
    case 16: return cell.read(p.showAction);
    case 17: return cell.read(p.showDriveAction);
    case 18: return cell.read(p.marked);
    case 19: return cell.read(p.driveLevel);
    case 20: return cell.read(p.driveLibraryName);
    case 21: return cell.read(p.driveTypeName);
    case 22: return cell.read(p.secondMarked);
    default: return false;
    }
}

std::wstring ClipboardPath(const std::wstring& level, const std::wstring& library, const std::wstring& type)
{
    std::wstring path = L"\\\\";
    if (level == kTypesLevel) path += library + L"\\";
    if (level == kEntriesLevel) path += library + L"\\" + type + L"\\";
    return path;
}

std::wstring ActionLabel(const std::wstring& level, const std::wstring& pending)
{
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
    if (freeMegabytes >= 1024) {
        size = qiro::drawing::FormatNumber(freeMegabytes / 1024, false, 2, kAllDigits) + L" GB";
    } else {
        size = qiro::drawing::FormatNumber(freeMegabytes, negative, 0, kAllDigits) + L" MB";
    }
    return L"Items: " + std::to_wstring(count) + L" Free Space: " + size;
}

std::wstring FileNamePart(const std::wstring& path)
{
    const std::size_t separator = path.find_last_of(L"\\/");
    return separator == std::wstring::npos ? path : path.substr(separator + 1);
}

int ClampedPosition(int selected, std::size_t count)
{
    if (count == 0) return 0;
    const long long last = static_cast<long long>(RowCountOf(count)) - 1;
    return static_cast<int>(std::clamp<long long>(selected, 0, last));
}

std::vector<int> DriveSeparatorWidths(const std::vector<int>& widths)
{
    std::vector<int> shifted = widths;
    if (shifted.size() >= 2) shifted[0] = shifted[1];
    return shifted;
}

} // namespace qiro::screens
