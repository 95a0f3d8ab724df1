/*
 * Builds the plain texts of a report without Windows calls: names and folders, the header, hex
 * module lines and the displays section. All fixed-format numbers go through printed(), which
 * formats into a 128-character buffer.
 */
#include "ReportText.h"

#include <algorithm>
#include <cwchar>

namespace host::log {

namespace {

std::wstring printed(const wchar_t* format, auto... values)
{
    wchar_t buffer[128];
    const int length = std::swprintf(buffer, std::size(buffer), format, values...);
    // swprintf returns a negative length when the output does not fit or formatting fails, and the
    // result is then empty.
    return length < 0 ? std::wstring() : std::wstring(buffer, static_cast<std::size_t>(length));
}

std::wstring hex(std::uint64_t value)
{
    // The output has at least eight hex digits: 0x1000 gives "0x00001000", and larger values grow
    // wider.
    return printed(L"0x%08llx", static_cast<unsigned long long>(value));
}

} // namespace

std::wstring formatDateTime(const LocalTime& time)
{
    return printed(L"%02d.%02d.%04d %02d:%02d:%02d", time.day, time.month, time.year, time.hour, time.minute,
                   time.second);
}

std::wstring reportFileName(const std::wstring& folder, const std::wstring& prefix, const LocalTime& time, int copy)
{
    // Names have minute resolution, so reports in the same minute share a name and ReportFile then
    // tries copies 2, 3 and on. The folder must already end with its separator.
    std::wstring name = folder + prefix +
                        printed(L" %d.%02d.%02d %02d.%02d", time.year, time.month, time.day, time.hour, time.minute);
    if (copy > 1) name += L" (" + std::to_wstring(copy) + L")";
    return name + L".txt";
}

std::wstring reportFolder(const std::wstring& configured, const std::wstring& subfolder, bool dataDriveWritable)
{
    if (!configured.empty()) return configured;
    // For subfolder "Exceptions" and a writable data drive this gives "d:\Exceptions\".
    return (dataDriveWritable ? L"d:\\" : L"c:\\") + subfolder + L"\\";
}

std::vector<std::wstring> reportFolderFallbacks(const std::wstring& reportsFolder, const std::wstring& temporaryFolder)
{
    std::vector<std::wstring> fallbacks;
    const auto add = [&](const std::wstring& folder) {
        if (!folder.empty() && folder != reportsFolder &&
            std::find(fallbacks.begin(), fallbacks.end(), folder) == fallbacks.end())
            fallbacks.push_back(folder);
    };
    // Trailing separators are cut first so the last remaining one marks the parent:
    // "d:\Data\Exceptions\" gives "d:\Data\", and "d:\Exceptions\" gives "d:\". A folder without a
    // separator has no parent.
    std::wstring trimmed = reportsFolder;
    while (!trimmed.empty() && trimmed.back() == L'\\') trimmed.pop_back();
    const std::size_t slash = trimmed.find_last_of(L'\\');
    if (slash != std::wstring::npos) add(trimmed.substr(0, slash + 1));
    add(temporaryFolder);
    return fallbacks;
}

std::wstring versionText(const qiro::ModuleVersion& version)
{
    return std::to_wstring(version.productVersion[0]) + L"." + std::to_wstring(version.productVersion[1]) + L"." +
           std::to_wstring(version.productVersion[2]) + L", " + version.specialBuild;
}

std::wstring reportHeader(const std::wstring& model, const std::wstring& version, const LocalTime& startTime)
{
    return model + L" - " + version + L"\n\nStart time: " + formatDateTime(startTime) + L"\n";
}

std::wstring moduleLine(const exceptionhandler::ModuleInfo& module)
{
    return hex(module.baseAddress) + L" " + hex(module.size) + L" " + module.name + L"\n";
}

std::wstring displaysSection(std::vector<DisplayInfo> displays)
{
    // The sort is stable, so displays sharing a left edge keep their given order.
    std::stable_sort(displays.begin(), displays.end(),
                     [](const DisplayInfo& a, const DisplayInfo& b) { return a.left < b.left; });
    std::wstring text = L"\n[Displays]\n";
    for (const DisplayInfo& display : displays) {
        const std::size_t at = display.deviceName.find(L"DISPLAY");
        // Takes the digits after "DISPLAY", so "\\.\DISPLAY2" gives "2". A name without it leaves
        // the line starting at ". ".
        const std::wstring number = at == std::wstring::npos ? std::wstring() : display.deviceName.substr(at + 7);
        // Right and bottom are derived: left -1920, width 1920, top 0, height 1080 gives (-1920,
        // 0, 0, 1080).
        text += number + L". " + printed(L"%4ld x %4ld", display.width, display.height) +
                printed(L" (%ld, %ld, %ld, %ld)", display.left, display.top, display.left + display.width,
                        display.top + display.height) +
                (display.primary ? L" (primary)" : L"") + L"\n";
    }
    return text;
}

} // namespace host::log
