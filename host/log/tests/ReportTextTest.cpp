/*
 * Table-driven tests of the pure text helpers that name report files, choose report folders and
 * their fallbacks, and format the header, the version, the module lines and the displays section.
 * Each case feeds fixed inputs and compares the whole resulting string, so any change to spacing,
 * padding or separators shows up here.
 */
#include "ReportText.h"

#include <gtest/gtest.h>

namespace host::log {
namespace {

// Copy 1 adds no suffix, and from 2 on " (n)" is appended before the extension, e.g. copy 13 gives
// " (13)". The name stops at minutes, so the seconds of 09:05:42 never appear.
TEST(ReportText, FileNames)
{
    const struct {
        const wchar_t* prefix;
        LocalTime time;
        int copy;
        const wchar_t* expected;
    } cases[] = {
        {L"systemlog", {2025, 3, 3, 9, 5, 42}, 1, L"F\\systemlog 2025.03.03 09.05.txt"},
        {L"exception", {2026, 12, 31, 23, 59, 0}, 1, L"F\\exception 2026.12.31 23.59.txt"},
        {L"exception", {2026, 12, 31, 23, 59, 0}, 2, L"F\\exception 2026.12.31 23.59 (2).txt"},
        {L"systemlog", {2026, 1, 1, 0, 0, 0}, 13, L"F\\systemlog 2026.01.01 00.00 (13).txt"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(reportFileName(L"F\\", c.prefix, c.time, c.copy), c.expected) << c.expected;
}

// An empty configured folder picks d: when the data drive is writable and c: otherwise. A
// configured folder is kept as given, whatever the drive state.
TEST(ReportText, Folders)
{
    const struct {
        const wchar_t* configured;
        const wchar_t* subfolder;
        bool dataDrive;
        const wchar_t* expected;
    } cases[] = {
        {L"", L"Exceptions", false, L"c:\\Exceptions\\"},
        {L"", L"Logfiles", true, L"d:\\Logfiles\\"},
        {L"X:\\Data\\Exceptions\\", L"Exceptions", true, L"X:\\Data\\Exceptions\\"},
        {L"X:\\Data\\Logfiles\\", L"Logfiles", false, L"X:\\Data\\Logfiles\\"},
    };
    for (const auto& c : cases) EXPECT_EQ(reportFolder(c.configured, c.subfolder, c.dataDrive), c.expected);
}

// The fallbacks are the reports folder's parent, then the temporary folder. A parent equal to the
// temporary folder is listed once, and a missing trailing separator still yields the parent. A
// folder with no parent gives only the temporary folder, and empty inputs give no fallback at all.
TEST(ReportText, FolderFallbacks)
{
    const struct {
        const wchar_t* reportsFolder;
        const wchar_t* temporary;
        std::vector<std::wstring> expected;
    } cases[] = {
        {L"D:\\Exceptions\\", L"C:\\Temp\\", {L"D:\\", L"C:\\Temp\\"}},
        {L"c:\\Exceptions\\", L"", {L"c:\\"}},
        {L"X:\\Data\\Ky6\\Exceptions\\", L"X:\\Data\\Ky6\\", {L"X:\\Data\\Ky6\\"}},
        {L"X:\\Data\\Exceptions", L"T\\", {L"X:\\Data\\", L"T\\"}},
        {L"Exceptions\\", L"T\\", {L"T\\"}},
        {L"", L"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(reportFolderFallbacks(c.reportsFolder, c.temporary), c.expected) << c.reportsFolder;
}

// The fourth number (301) is left out of the version text, and the special build follows after a
// comma. The header writes the date as day.month.year and the time with colons.
TEST(ReportText, HeaderAndVersion)
{
    qiro::ModuleVersion version;
    const std::uint32_t numbers[4] = {4, 12, 7, 301};
    std::copy(std::begin(numbers), std::end(numbers), version.productVersion);
    version.specialBuild = L"Beta";
    EXPECT_EQ(versionText(version), L"4.12.7, Beta");
    EXPECT_EQ(reportHeader(L"Ky5k", L"4.12.7, Beta", {2025, 3, 3, 9, 5, 7}),
              L"Ky5k - 4.12.7, Beta\n\nStart time: 03.03.2025 09:05:07\n");
}

// Addresses and sizes are padded to eight hex digits and grow past eight rather than being cut. An
// empty name still ends the line after its separating blank.
TEST(ReportText, ModuleLinesKeepEightDigitsAndGrowWhenNeeded)
{
    EXPECT_EQ(moduleLine({L"a.dll", 0x400000, 0x1000}), L"0x00400000 0x00001000 a.dll\n");
    EXPECT_EQ(moduleLine({L"b.dll", 0x7ff812340000ull, 0xffffffffu}), L"0x7ff812340000 0xffffffff b.dll\n");
    EXPECT_EQ(moduleLine({L"", 0, 0}), L"0x00000000 0x00000000 \n");
}

// The list is ordered by left edge, while each line's number follows the DISPLAYn name rather than
// the input position. Right and bottom are left plus width and top plus height, e.g. 1920 + 800 =
// 2720. Widths and heights are padded to four columns, and an empty list gives only the title.
TEST(ReportText, DisplaysSortedByLeftEdge)
{
    const std::vector<DisplayInfo> displays = {
        {L"\\\\.\\DISPLAY1", 0, 0, 1920, 1080, true},
        {L"\\\\.\\DISPLAY3", 1920, 0, 800, 600, false},
        {L"\\\\.\\DISPLAY2", -1280, 0, 1280, 1024, false},
    };
    EXPECT_EQ(displaysSection(displays), L"\n[Displays]\n"
                                         L"2. 1280 x 1024 (-1280, 0, 0, 1024)\n"
                                         L"1. 1920 x 1080 (0, 0, 1920, 1080) (primary)\n"
                                         L"3.  800 x  600 (1920, 0, 2720, 600)\n");
    EXPECT_EQ(displaysSection({}), L"\n[Displays]\n");
}

// The sort is stable: equal left edges keep the input order, even when that puts the lower display
// first.
TEST(ReportText, DisplaysWithTheSameLeftEdgeKeepTheirOrder)
{
    const std::vector<DisplayInfo> displays = {{L"\\\\.\\DISPLAY2", 0, 600, 800, 600, false},
                                               {L"\\\\.\\DISPLAY1", 0, 0, 800, 600, true}};
    EXPECT_EQ(displaysSection(displays),
              L"\n[Displays]\n2.  800 x  600 (0, 600, 800, 1200)\n1.  800 x  600 (0, 0, 800, 600) (primary)\n");
}

} // namespace
} // namespace host::log
