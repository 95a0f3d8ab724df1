/*
 * Formats the system-information and memory-status sections from plain data and decides when a
 * sample is due. The memory table lines up because every group is a 4-blank gap plus three 10-wide
 * right-aligned columns joined by 4 blanks, 42 characters in all. The titles and the date prefix
 * are sized to match that width.
 */
#include "SystemInfoText.h"

#include <cwchar>
#include <iomanip>
#include <sstream>

namespace host::log {

namespace {

constexpr std::size_t columnWidth = 10;
constexpr std::size_t firstIndent = 23;
constexpr std::size_t groupGap = 4;

std::wstring rightAligned(const std::wstring& text)
{
    // Longer text is not cut; it pushes the rest of the line right.
    return text.size() >= columnWidth ? text : std::wstring(columnWidth - text.size(), L' ') + text;
}

std::wstring group(std::initializer_list<std::wstring> columns)
{
    std::wstring text;
    for (const std::wstring& column : columns) {
        if (!text.empty()) text += std::wstring(groupGap, L' ');
        text += rightAligned(column);
    }
    return std::wstring(groupGap, L' ') + text;
}

std::wstring number(std::uint64_t value) { return std::to_wstring(value); }

} // namespace

std::wstring diskCheckText(const DiskCheck& check)
{
    switch (check.state) {
    case DiskState::Clean: return L"OK ('dirty' flag is not set)";
    case DiskState::Dirty: return L"Not OK ! ('dirty' flag is set)";
    case DiskState::Failed: break;
    }
    wchar_t code[16];
    // The code is cast to a 32-bit unsigned value, so a negative result such as -1 prints as
    // "0xffffffff".
    std::swprintf(code, std::size(code), L"%08lx", static_cast<unsigned long>(check.errorCode));
    return L"Check failed ! Error code = 0x" + std::wstring(code);
}

std::wstring systemName(unsigned long major, unsigned long minor)
{
    if (major == 5 && minor == 0) return L"Windows 2000";
    if (major == 5 && minor == 1) return L"Windows XP";
    if (major == 5 && minor == 2) return L"Windows Server 2003";
    if (major == 6 && minor == 0) return L"Windows Vista";
    return L"Windows " + std::to_wstring(major) + L"." + std::to_wstring(minor);
}

std::wstring quantityText(double value, const std::wstring& unit)
{
    std::wostringstream stream;
    // Uses default notation: 2.4 prints "2.4", and 1234567 prints "1.23457e+06".
    stream << value;
    return stream.str() + L" " + unit;
}

std::wstring withoutLeadingBlanks(const std::wstring& text)
{
    // Only spaces count as blanks; tabs stay.
    const std::size_t first = text.find_first_not_of(L' ');
    return first == std::wstring::npos ? std::wstring() : text.substr(first);
}

std::wstring systemInformationSection(const StartupFacts& facts)
{
    std::wstring text = L"\n[System Information]\n" + systemName(facts.majorVersion, facts.minorVersion) + L"\n";
    // The service pack line appears only for a nonzero major, and ".minor" only when the minor is
    // nonzero, so 3.0 gives "Service Pack 3".
    if (facts.servicePackMajor != 0) {
        text += L"Service Pack " + std::to_wstring(facts.servicePackMajor);
        if (facts.servicePackMinor != 0) text += L"." + std::to_wstring(facts.servicePackMinor);
        text += L"\n";
    }
    // The processor block, like each disk line, appears only when its text is nonempty.
    if (!facts.processorName.empty())
        text += L"\n" + facts.processorName + L"\n" + facts.processorSpeed + L", " + facts.memorySize + L" RAM\n";
    if (!facts.systemDiskCheck.empty()) text += L"\nDisk Check of System Partition : " + facts.systemDiskCheck + L"\n";
    if (!facts.dataDiskCheck.empty()) text += L"Disk Check of Data Partition : " + facts.dataDiskCheck + L"\n";
    return text;
}

std::wstring groupTitle(const std::wstring& title)
{
    constexpr std::size_t field = 34;
    // The odd "=" goes right: "Handles" (7 characters) gets 13 on the left and 14 on the right.
    // The 38-character result spans exactly a group's three columns and two gaps.
    const std::size_t left = title.size() > field ? 0 : (field - title.size()) / 2;
    const std::size_t right = title.size() > field ? 0 : field - title.size() - left;
    return std::wstring(left, L'=') + L"  " + title + L"  " + std::wstring(right, L'=');
}

std::wstring cpuTimeText(std::uint64_t time100ns)
{
    // Counts whole seconds and drops fractions: 36,610,000,000 units are 3661 s and print
    // "1:01:01". Hours are not capped.
    const std::uint64_t seconds = time100ns / 10000000;
    wchar_t text[40];
    std::swprintf(text, std::size(text), L"%llu:%02u:%02u", static_cast<unsigned long long>(seconds / 3600),
                  static_cast<unsigned>(seconds / 60 % 60), static_cast<unsigned>(seconds % 60));
    return text;
}

std::wstring memoryStatusSection(const std::vector<Sample>& samples)
{
    // The 23-blank indent is the 19-character date of each row plus a group's leading gap, so
    // titles start over the first column. The 4-blank gap between titles matches the gap between
    // groups.
    std::wstring text = L"\n[Memory Status]\n" + std::wstring(firstIndent, L' ');
    bool first = true;
    for (const wchar_t* title : {L"Physical Memory", L"Commit Charge", L"Kernel Memory", L"Handles", L"Totals"}) {
        if (!first) text += std::wstring(groupGap, L' ');
        text += groupTitle(title);
        first = false;
    }
    // 19 blanks take the place of the date, and each group adds its own leading gap.
    text += L"\n" + std::wstring(firstIndent - groupGap, L' ') + group({L"Total", L"Available", L"Cache"}) +
            group({L"Current", L"Limit", L"Peak"}) + group({L"Total", L"Paged", L"Nonpaged"}) +
            group({L"Handles", L"GDI", L"USER"}) + group({L"CPU Time", L"Threads", L"Processes"}) + L"\n";
    for (const Sample& sample : samples) {
        // Multiplies pages by page size in 64 bits: 262144 pages of 4096 bytes print 1073741824.
        const auto bytes = [&](std::uint64_t pages) { return number(pages * sample.pageSize); };
        text += formatDateTime(sample.time) +
                group({bytes(sample.physicalTotal), bytes(sample.physicalAvailable), bytes(sample.systemCache)}) +
                group({bytes(sample.commitTotal), bytes(sample.commitLimit), bytes(sample.commitPeak)}) +
                group({bytes(sample.kernelTotal), bytes(sample.kernelPaged), bytes(sample.kernelNonpaged)}) +
                group({number(sample.handleCount), number(sample.gdiObjects), number(sample.userObjects)}) +
                group({cpuTimeText(sample.cpuTime100ns), number(sample.threadCount), number(sample.processCount)}) +
                L"\n";
    }
    return text;
}

bool SampleSchedule::due(std::uint64_t now) const
{
    // A sample is due when nothing was sampled yet, when the clock went back, or when strictly
    // past the interval. With the last sample at 1000 and interval 60000, 61000 is not due but
    // 61001 is.
    return !lastSample_ || now < *lastSample_ || now > *lastSample_ + interval_;
}

} // namespace host::log
