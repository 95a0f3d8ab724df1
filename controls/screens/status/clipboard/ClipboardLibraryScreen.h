#pragma once

// The clipboard library page's parameter table and its texts (paths, button labels, footers),
// without any drawing. Pure.

#include "qiro/ValueCell.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace qiro::screens {

// Parameter ids of the clipboard library screen, in the order of its parameter table.
struct ClipboardId {
    enum : std::int16_t {
        ColumnWidths = 1,
        MainEntries = 2,
        MainSelectedEntry = 3,
        MainLibraryName = 4,
        MainTypeName = 5,
        ShowImportExport = 6,
        DriveEntries = 7,
        DriveSelectedEntry = 8,
        SpareInt9 = 9,
        SelectedUsbDrive = 10,
        MainFreeSpace = 11,
        DriveFreeSpace = 12,
        MainBrowseLevel = 13,
        PendingOperation = 14,
        MessageLine = 15,
        ShowMainAction = 16,
        ShowDriveAction = 17,
        MarkedEntryName = 18,
        DriveBrowseLevel = 19,
        DriveLibraryName = 20,
        DriveTypeName = 21,
        SecondMarkedEntryName = 22,
    };
};

// Every parameter of the page; ints and doubles start at 0, texts and lists empty.
struct ClipboardParameters {
    std::vector<int> columnWidths;          // entry 0 the main list's name column, 1 the drive list's
    std::vector<std::wstring> entries;      // the main list
    int selected = 0;
    std::wstring libraryName;               // its file-name part marks the current entry
    std::wstring typeName;
    std::wstring importExport;              // "true" shows the import and export panel
    std::vector<std::wstring> driveEntries;
    int driveSelected = 0;
    int unused = 0;                         // stored, not drawn
    int usbDrive = 0;                       // 0 to 2
    double freeSpace = 0;                   // MB
    double driveFreeSpace = 0;              // MB
    std::wstring level;
    std::wstring pending;                   // "COPY TO" or "PASTE FROM"
    std::wstring message;
    std::wstring showAction;                // "true" shows the main action button
    std::wstring showDriveAction;           // "true" shows the drive action button
    std::wstring marked;                    // drawn black on white in the middle row
    std::wstring driveLevel;
    std::wstring driveLibraryName;
    std::wstring driveTypeName;
    std::wstring secondMarked;
};

// Stores a known id's value (1 to 22) when the cell holds the id's kind; false otherwise.
bool SetClipboardParameter(ClipboardParameters& parameters, std::int16_t id, const qiro::ValueCell& cell);

inline constexpr const wchar_t* kLibrariesLevel = L"ClipboardLibraries";
inline constexpr const wchar_t* kTypesLevel = L"ClipboardLibraryTypes";
inline constexpr const wchar_t* kEntriesLevel = L"ClipboardLibraryTypeEntries";

// "\\" (two backslashes), then at the types level the library and "\", at the entries level the
// library, "\", the type and "\".
std::wstring ClipboardPath(const std::wstring& level, const std::wstring& library, const std::wstring& type);
// "SEL"; "LOAD" at the libraries level; at the entries level "STORE" for "COPY TO" and "LOAD" for
// "PASTE FROM".
std::wstring ActionLabel(const std::wstring& level, const std::wstring& pending);
// "CLR" at the types level, "DEL" otherwise.
std::wstring DeleteLabel(const std::wstring& level);
// "Items: " count " Free Space: " and the free space: from 1024 MB on in GB with two decimals,
// below in whole MB; digits rounded half away from zero, a minus sign kept.
std::wstring ClipboardFooter(std::size_t count, double freeMegabytes);
// The text after the last path separator.
std::wstring FileNamePart(const std::wstring& path);
// The selected entry kept within the list (0 for an empty list).
int ClampedPosition(int selected, std::size_t count);
// Only the exact text "true" is true.
inline bool IsTrue(const std::wstring& flag) { return flag == L"true"; }
// The widths that put the drive list's separators where they belong: its first column is the
// drive list's name width (entry 1), the later ones as given.
std::vector<int> DriveSeparatorWidths(const std::vector<int>& widths);

} // namespace qiro::screens
