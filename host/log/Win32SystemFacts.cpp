// The machine facts and samples as Windows gives them.

#include "DiskCheck.h"
#include "SystemInfo.h"
#include "Win32Handles.h"

#include <windows.h>
#include <psapi.h>
#include <tlhelp32.h>

namespace host::log {

namespace {

// Every registry read here goes through this read-only opening of a machine key. A key that cannot
// be opened tests false, so callers skip their reads.
host::RegistryKey openForReading(const wchar_t* path) { return host::openMachineKey(path, KEY_READ); }

// Fills only the processor name and speed; a value that cannot be read leaves that field as the
// facts already held it.
void readProcessor(StartupFacts& facts)
{
    const auto key = openForReading(L"HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0");
    if (!key) return;
    wchar_t name[513] = {};
    // The size is in bytes: 1024 bytes are 512 wide characters, so element 513 stays zero and the
    // name remains terminated even when the stored value has no terminator.
    DWORD size = 1024;
    if (RegQueryValueExW(key.get(), L"ProcessorNameString", nullptr, nullptr, reinterpret_cast<BYTE*>(name), &size) ==
        ERROR_SUCCESS)
        facts.processorName = withoutLeadingBlanks(name);
    DWORD megahertz = 0;
    size = sizeof megahertz;
    // The speed is stored in MHz as a DWORD, so dividing by 1000.0 gives GHz; for example, 2400
    // becomes 2.4 GHz.
    if (RegQueryValueExW(key.get(), L"~MHz", nullptr, nullptr, reinterpret_cast<BYTE*>(&megahertz), &size) ==
        ERROR_SUCCESS)
        facts.processorSpeed = quantityText(megahertz / 1000.0, L"GHz");
}

// Walks a system-wide thread snapshot and counts the entries owned by this process. Returns 0 when
// no snapshot could be taken.
unsigned long threadCountOfProcess()
{
    const host::FileHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
    if (!snapshot) return 0;
    const DWORD process = GetCurrentProcessId();
    unsigned long count = 0;
    THREADENTRY32 entry = {};
    // dwSize must be set before Thread32First, or the walk does not start.
    entry.dwSize = sizeof entry;
    for (BOOL more = Thread32First(snapshot.get(), &entry); more; more = Thread32Next(snapshot.get(), &entry))
        if (entry.th32OwnerProcessID == process) ++count;
    return count;
}

// Joins the two 32-bit halves into one count of 100-nanosecond units, so kernel and user times can
// be added directly.
std::uint64_t fileTimeValue(const FILETIME& time)
{
    return (static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

} // namespace

// Each source is read on its own: a failing call leaves only its own fields at their defaults, and
// the rest are still filled.
StartupFacts readStartupFacts()
{
    StartupFacts facts;
    OSVERSIONINFOEXW version = {};
    version.dwOSVersionInfoSize = sizeof version;
    if (GetVersionExW(reinterpret_cast<OSVERSIONINFOW*>(&version))) {
        facts.majorVersion = version.dwMajorVersion;
        facts.minorVersion = version.dwMinorVersion;
        facts.servicePackMajor = version.wServicePackMajor;
        facts.servicePackMinor = version.wServicePackMinor;
    }
    readProcessor(facts);
    MEMORYSTATUSEX memory = {};
    memory.dwLength = sizeof memory;
    // Total physical bytes divided by 2^30 give GiB with a fraction; for example, 8589934592 bytes
    // read as 8 GB.
    if (GlobalMemoryStatusEx(&memory))
        facts.memorySize = quantityText(static_cast<double>(memory.ullTotalPhys) / (1ull << 30), L"GB");
    // Both drive letters are checked whether or not the drive exists, and each outcome is turned
    // into its report text.
    facts.systemDiskCheck = diskCheckText(checkDisk(L"c:"));
    facts.dataDiskCheck = diskCheckText(checkDisk(L"d:"));
    return facts;
}

// Fields whose call fails keep the defaults of Sample. The time is read first, so it marks the
// start of the sample.
Sample takeProcessSample()
{
    Sample sample;
    sample.time = localNow();
    PERFORMANCE_INFORMATION performance = {};
    performance.cb = sizeof performance;
    if (GetPerformanceInfo(&performance, sizeof performance)) {
        sample.commitTotal = performance.CommitTotal;
        sample.commitLimit = performance.CommitLimit;
        sample.commitPeak = performance.CommitPeak;
        sample.physicalTotal = performance.PhysicalTotal;
        sample.physicalAvailable = performance.PhysicalAvailable;
        sample.systemCache = performance.SystemCache;
        sample.kernelTotal = performance.KernelTotal;
        sample.kernelPaged = performance.KernelPaged;
        sample.kernelNonpaged = performance.KernelNonpaged;
        sample.pageSize = performance.PageSize;
        sample.processCount = performance.ProcessCount;
    }
    const HANDLE process = GetCurrentProcess();
    DWORD handles = 0;
    if (GetProcessHandleCount(process, &handles)) sample.handleCount = handles;
    sample.gdiObjects = GetGuiResources(process, GR_GDIOBJECTS);
    sample.userObjects = GetGuiResources(process, GR_USEROBJECTS);
    sample.threadCount = threadCountOfProcess();
    FILETIME created, exited, kernel, user;
    // CPU time is the kernel plus user time of the whole process in 100 ns units; for example,
    // 3725 s is stored as 37250000000.
    if (GetProcessTimes(process, &created, &exited, &kernel, &user))
        sample.cpuTime100ns = fileTimeValue(kernel) + fileTimeValue(user);
    return sample;
}

// Milliseconds from a 64-bit counter, so interval arithmetic on it does not wrap the way a 32-bit
// tick count does after about 49 days.
std::uint64_t tickCount() { return GetTickCount64(); }

// Seconds are the finest unit kept, and the milliseconds of SYSTEMTIME are dropped.
LocalTime localNow()
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    return LocalTime{now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond};
}

} // namespace host::log
