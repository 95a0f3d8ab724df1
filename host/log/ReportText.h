#pragma once

// The texts of the crash and system-log reports that need no Windows call: file names, folders,
// the header, module lines and the displays section.

#include "exceptionhandler/ExceptionHandler.h"
#include "qiro/ModuleVersion.h"

#include <string>
#include <vector>

namespace host::log {

struct LocalTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// DD.MM.YYYY hh:mm:ss
std::wstring formatDateTime(const LocalTime& time);

// folder + prefix + " YYYY.MM.DD hh.mm.txt"; copy 2 and later get " (n)" before ".txt".
std::wstring reportFileName(const std::wstring& folder, const std::wstring& prefix, const LocalTime& time,
                            int copy = 1);

// The configured folder, or drive + subfolder + "\" when none is configured; the drive is "d:\"
// when the data drive is writable, else "c:\".
std::wstring reportFolder(const std::wstring& configured, const std::wstring& subfolder, bool dataDriveWritable);

// Where a report goes when its folder cannot be made or written: the folder above it (the data
// directory's root), then the temporary folder; each once, none empty.
std::vector<std::wstring> reportFolderFallbacks(const std::wstring& reportsFolder, const std::wstring& temporaryFolder);

// First three numbers of the product version joined by ".", then ", " and the special build.
std::wstring versionText(const qiro::ModuleVersion& version);

// model - version, a blank line and the start time.
std::wstring reportHeader(const std::wstring& model, const std::wstring& version, const LocalTime& startTime);

// "0x" + base + " 0x" + size + " " + name + "\n"; hex at least eight digits, more when needed.
std::wstring moduleLine(const exceptionhandler::ModuleInfo& module);

struct DisplayInfo {
    std::wstring deviceName; // "\\.\DISPLAY1"
    long left = 0;
    long top = 0;
    long width = 0;
    long height = 0;
    bool primary = false;
};

// "\n[Displays]\n" and one line per display, sorted (stable) by the left edge.
std::wstring displaysSection(std::vector<DisplayInfo> displays);

} // namespace host::log
