#pragma once

// The clipboard library page's parameter table and its texts (paths, button labels, footers),
// without any drawing. Pure.

#include "qiro/ValueCell.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace qiro::screens {

// Every parameter of the page; ints and doubles start at 0, texts and lists empty. The comment
// is the id.
struct ClipboardParameters {
    std::vector<int> columnWidths;          // 1: entry 0 the main list's name column, 1 the drive list's
    std::vector<std::wstring> entries;      // 2: the main list
    int selected = 0;                       // 3
    std::wstring libraryName;               // 4: its file-name part marks the current entry
    std::wstring typeName;                  // 5
    std::wstring importExport;              // 6: "true" shows the import and export panel
    std::vector<std::wstring> driveEntries; // 7
    int driveSelected = 0;                  // 8
    int unused = 0;                         // 9: stored, not drawn
    int usbDrive = 0;                       // 10: 0 to 2
    double freeSpace = 0;                   // 11: MB
    double driveFreeSpace = 0;              // 12: MB
    std::wstring level;                     // 13
    std::wstring pending;                   // 14: "COPY TO" or "PASTE FROM"
    std::wstring message;                   // 15
    std::wstring showAction;                // 16: "true" shows the main action button
    std::wstring showDriveAction;           // 17: "true" shows the drive action button
    std::wstring marked;                    // 18: drawn black on white in the middle row
    std::wstring driveLevel;                // 19
    std::wstring driveLibraryName;          // 20
    std::wstring driveTypeName;             // 21
    std::wstring secondMarked;              // 22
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
