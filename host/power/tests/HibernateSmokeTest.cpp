// StartQiro in hibernate mode on a copy of the demo installation, from the first tick to the
// resume, watched through its debugger output. It changes the machine's time-zone settings and
// its system folder, so it runs only under Wine, in the throw-away prefix that
// hibernate-smoke.sh prepares (where the power calls do nothing).

#include "Win32Handles.h"
#include "Win32Platform.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The program must create this marker before the phase-1 preparation and delete it after the
// resume. Each case deletes it first and checks both points.
constexpr wchar_t markerPath[] = L"d:\\HormUpdateInProgress.exists";
constexpr wchar_t timeZoneKey[] = L"SYSTEM\\CurrentControlSet\\Control\\TimeZoneInformation";

bool runningUnderWine()
{
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    // Only Wine's ntdll exports wine_get_version, so finding it tells Wine from Windows.
    return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

std::wstring environmentVariable(const wchar_t* name)
{
    wchar_t value[MAX_PATH] = {};
    const DWORD length = GetEnvironmentVariableW(name, value, MAX_PATH);
    // An unset variable or a value of MAX_PATH characters or more both come back empty, which
    // SetUp treats as missing.
    return length == 0 || length >= MAX_PATH ? std::wstring() : std::wstring(value, length);
}

bool exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

std::string readFile(const std::wstring& path)
{
    std::ifstream file(path.c_str(), std::ios::binary);
    // A missing file reads as an empty string, so an absent MountVol log compares equal to "".
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void writeFile(const std::wstring& path, const std::string& contents)
{
    std::ofstream file(path.c_str(), std::ios::binary | std::ios::trunc);
    file << contents;
}

std::wstring systemFolder()
{
    wchar_t folder[MAX_PATH] = {};
    const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
    // Unlike the platform's version, this has no fallback: a failure gives an empty folder and a
    // log path at the root.
    return std::wstring(folder, length);
}

struct TimeZoneValues {
    DWORD daylightBias;
    DWORD dynamicDaylightTimeDisabled;
};

bool writeTimeZone(const TimeZoneValues& values)
{
    HKEY created = nullptr;
    // Creating the key when absent lets a fresh prefix be seeded. Success requires both values to
    // be written.
    if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, timeZoneKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &created, nullptr) !=
        ERROR_SUCCESS)
        return false;
    const host::RegistryKey key(created);
    return RegSetValueExW(key.get(), L"DaylightBias", 0, REG_DWORD,
                          reinterpret_cast<const BYTE*>(&values.daylightBias), sizeof(DWORD)) == ERROR_SUCCESS &&
           RegSetValueExW(key.get(), L"DynamicDaylightTimeDisabled", 0, REG_DWORD,
                          reinterpret_cast<const BYTE*>(&values.dynamicDaylightTimeDisabled),
                          sizeof(DWORD)) == ERROR_SUCCESS;
}

DWORD readTimeZoneValue(const wchar_t* name)
{
    // If the read fails or the value is not a DWORD, this preset is returned. It matches neither
    // expected value, so a failed read fails the check.
    DWORD value = 0xDEADBEEF;
    DWORD size = sizeof value;
    RegGetValueW(HKEY_LOCAL_MACHINE, timeZoneKey, name, RRF_RT_REG_DWORD, nullptr, &value, &size);
    return value;
}

// What the debugger saw of one run.
struct HibernateRun {
    std::vector<std::wstring> lines;
    // Sampled at the moment the phase-1 preparation line arrives, not later.
    bool markerWhilePreparing = false;
    bool powerEventPosted = false;
    // Stays at this preset unless the exit event of the started process is seen.
    DWORD exitCode = 0xFFFFFFFF;
    bool ended = false;
};

std::wstring readDebugString(HANDLE process, const OUTPUT_DEBUG_STRING_INFO& info)
{
    const std::size_t length = info.nDebugStringLength;
    // The length counts characters including the terminator. Empty or very long strings are
    // dropped and recorded as empty lines.
    if (length == 0 || length > 4096) return {};
    SIZE_T read = 0;
    if (info.fUnicode) {
        std::wstring text(length, L'\0');
        ReadProcessMemory(process, info.lpDebugStringData, text.data(), length * sizeof(wchar_t), &read);
        // A partial read shortens the text to what was actually copied before it is cut at the
        // first NUL.
        text.resize(read / sizeof(wchar_t));
        return text.substr(0, text.find(L'\0'));
    }
    std::string text(length, '\0');
    ReadProcessMemory(process, info.lpDebugStringData, text.data(), length, &read);
    text.resize(read);
    text = text.substr(0, text.find('\0'));
    // Narrow text is widened one byte per character, which keeps ASCII lines as they are.
    return std::wstring(text.begin(), text.end());
}

// Starts StartQiro /hibernate under this process as its debugger. Plays the machine's part:
// after the wake it sends the resume power broadcast to the host's power window, and once the
// host has resumed it asks the program to end.
HibernateRun runHibernateMode(const std::wstring& installation)
{
    HibernateRun run;
    const std::wstring program = installation + L"\\StartQiro.exe";
    std::wstring commandLine = L"\"" + program + L"\" /hibernate";
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started = {};
    // DEBUG_ONLY_THIS_PROCESS makes this test the debugger of the program alone, not of the
    // processes it starts. The installation folder is the working directory.
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, DEBUG_ONLY_THIS_PROCESS,
                        nullptr, installation.c_str(), &startup, &started)) {
        ADD_FAILURE() << "CreateProcess error " << GetLastError();
        return run;
    }
    const host::KernelHandle process(started.hProcess);
    const host::KernelHandle thread(started.hThread);
    // The WM_QUIT that ends the run is posted to this thread.
    const DWORD mainThreadId = started.dwThreadId;

    // Checked on every pass. After a forced termination the loop keeps going until the exit event
    // arrives, so run.ended still becomes true.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(90);
    bool quitPosted = false;
    bool terminated = false;
    while (!run.ended) {
        if (!terminated && std::chrono::steady_clock::now() > deadline) {
            ADD_FAILURE() << "hibernate mode did not finish in time";
            TerminateProcess(process.get(), 99);
            terminated = true;
        }
        DEBUG_EVENT event = {};
        // The 500 ms limit keeps the deadline check running while the program is silent. No event
        // means there is nothing to continue.
        if (!WaitForDebugEvent(&event, 500)) continue;
        DWORD continueStatus = DBG_CONTINUE;
        switch (event.dwDebugEventCode) {
        case CREATE_PROCESS_DEBUG_EVENT:
            // The debugger receives the image file handles with these events and has to close them
            // itself.
            if (event.u.CreateProcessInfo.hFile != nullptr) CloseHandle(event.u.CreateProcessInfo.hFile);
            break;
        case LOAD_DLL_DEBUG_EVENT:
            if (event.u.LoadDll.hFile != nullptr) CloseHandle(event.u.LoadDll.hFile);
            break;
        case EXCEPTION_DEBUG_EVENT: {
            const DWORD code = event.u.Exception.ExceptionRecord.ExceptionCode;
            // The loader's first breakpoint and the thread-naming convention are the debugger's;
            // everything else (the program's own C++ exceptions included) goes back to the program.
            if (code != EXCEPTION_BREAKPOINT && code != 0x406D1388) continueStatus = DBG_EXCEPTION_NOT_HANDLED;
            break;
        }
        case OUTPUT_DEBUG_STRING_EVENT: {
            std::wstring line = readDebugString(process.get(), event.u.DebugString);
            if (line == L"HORM: Preparing Phase 1") run.markerWhilePreparing = exists(markerPath);
            // Wine's power calls do nothing, so the test plays the machine here. When the program
            // reports its start from suspend, the test posts the automatic-resume broadcast to the
            // program's power window.
            if (line == L"Startup from Suspend State...") {
                const HWND powerWindow = FindWindowW(L"QiroPowerMessages", nullptr);
                run.powerEventPosted =
                    powerWindow != nullptr &&
                    PostMessageW(powerWindow, WM_POWERBROADCAST, PBT_APMRESUMEAUTOMATIC, 0) != FALSE;
            }
            // Any line containing "failed" ends the run at once with exit code 98. The terminated
            // flag keeps the deadline from terminating it a second time.
            if (line.find(L"failed") != std::wstring::npos && !terminated) {
                // The flow cannot finish any more: stop at once instead of waiting for the limit.
                TerminateProcess(process.get(), 98);
                terminated = true;
            }
            // Posted once. WM_QUIT on the main thread ends its message loop, which lets the
            // program exit with its own code.
            if (line == L"HORM: Resumed from Hibernate" && !quitPosted)
                quitPosted = PostThreadMessageW(mainThreadId, WM_QUIT, 0, 0) != FALSE;
            run.lines.push_back(std::move(line));
            break;
        }
        case EXIT_PROCESS_DEBUG_EVENT:
            // Only the exit of the started process ends the loop.
            if (event.dwProcessId == started.dwProcessId) {
                run.exitCode = event.u.ExitProcess.dwExitCode;
                run.ended = true;
            }
            break;
        default:
            break;
        }
        // Every event must be continued or the debuggee stays suspended. DBG_EXCEPTION_NOT_HANDLED
        // hands the exception back to the program.
        ContinueDebugEvent(event.dwProcessId, event.dwThreadId, continueStatus);
    }
    return run;
}

// The expected lines in order, other lines may come between them; a trailing '*' matches a prefix.
std::vector<std::wstring> missingInOrder(const std::vector<std::wstring>& lines,
                                         const std::vector<std::wstring>& expected)
{
    std::vector<std::wstring> missing;
    // Matching is greedy and in order: each wanted line is searched only after the previous match.
    // A missing line does not move the position, so the lines after it are still checked. With
    // lines {a, x, b}, wanted {a, b, c} leaves {c} missing, and wanted {b, a} leaves {a} missing.
    std::size_t at = 0;
    for (const std::wstring& wanted : expected) {
        // An empty wanted line is matched exactly, never as a prefix.
        const bool prefix = !wanted.empty() && wanted.back() == L'*';
        const std::wstring text = prefix ? wanted.substr(0, wanted.size() - 1) : wanted;
        bool found = false;
        for (std::size_t i = at; i < lines.size() && !found; ++i) {
            if (prefix ? lines[i].compare(0, text.size(), text) == 0 : lines[i] == text) {
                found = true;
                at = i + 1;
            }
        }
        if (!found) missing.push_back(wanted);
    }
    return missing;
}

std::string describe(const std::vector<std::wstring>& lines)
{
    std::string text;
    for (const std::wstring& line : lines) {
        // Non-ASCII characters become '?', so failure messages stay plain text.
        for (wchar_t c : line) text += c < 0x80 ? static_cast<char>(c) : '?';
        text += '\n';
    }
    return text;
}

class HibernateSmoke : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Skips unless both checks hold: the process runs under Wine, and the prepared prefix sets
        // the variable to exactly "1".
        if (!runningUnderWine() || environmentVariable(L"QIRO_THROWAWAY_PREFIX") != L"1")
            GTEST_SKIP() << "changes the machine's settings: runs only in hibernate-smoke.sh's Wine prefix";
        installation_ = environmentVariable(L"QIRO_HIBERNATE_INSTALLATION");
        ASSERT_FALSE(installation_.empty());
        ASSERT_TRUE(exists(L"D:\\")) << "drive D: is not mapped";
        ASSERT_TRUE(host::isEmbeddedSystem()) << "the embedded-system key is not set";
        // Compared after each run with the MountVol requests the case expects.
        mountVolLog_ = systemFolder() + L"\\MountVol.log";
    }

    // The console's current show is the default one, so the second phase may follow the first.
    void useCurrentShowThatIsDefault()
    {
        const std::wstring path = installation_ + L"\\system\\status\\Model.xml";
        std::string model = readFile(path);
        const std::string demoShow = "Value=\"Demo Show\"";
        // Only the first occurrence is replaced. The assertion stops the test if the demo model's
        // text has changed.
        const std::size_t at = model.find(demoShow);
        ASSERT_NE(at, std::string::npos) << "the demo model no longer names its current show \"Demo Show\"";
        model.replace(at, demoShow.size(), "Value=\"D:\\Shows\\Default\"");
        writeFile(path, model);
    }

    void useModel(const std::string& model)
    {
        // Rewrites the whole file, so each case leaves only its own model name and version.
        writeFile(installation_ + L"\\Qiro.ini", "ProductName=" + model + "\r\nPlatformVersion=6.1.0.262\r\n");
    }

    std::wstring installation_;
    std::wstring mountVolLog_;
};

TEST_F(HibernateSmoke, PreparesHibernatesAndResumes)
{
    useCurrentShowThatIsDefault();
    const struct {
        const char* model;
        const char* unmounted; // what MountVol was asked to do
    } cases[] = {
        {"Ky6", "D: /P\r\n"},
        {"Ky3k", "D: /P\r\nE: /P\r\n"}, // models with a second data drive; Core:Status is 1 in the demo
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        useModel(c.model);
        // Clears the MountVol log and the marker from the previous case. The time zone is seeded
        // with the opposite of what the run must leave, so both values have to change.
        DeleteFileW(mountVolLog_.c_str());
        DeleteFileW(markerPath);
        // -60 is stored as its unsigned DWORD pattern.
        ASSERT_TRUE(writeTimeZone({static_cast<DWORD>(-60), 0}));

        const HibernateRun run = runHibernateMode(installation_);

        EXPECT_TRUE(run.ended);
        EXPECT_EQ(run.exitCode, 0u);
        EXPECT_TRUE(run.markerWhilePreparing) << "the marker file was not there while preparing";
        EXPECT_TRUE(run.powerEventPosted) << "no power window to tell about the resume";
        const std::vector<std::wstring> missing = missingInOrder(
            run.lines, {L"HORM: Preparing Phase 1", L"HORM: Prepared Phase 1", L"HORM: Preparing Phase 2",
                        L"HORM: Prepared Phase 2", L"HORM: Unmounted volume D: within *", L"Start hibernating...",
                        L"------------ RESUME FROM HIBERNATE-----------", L"Startup from Suspend State...",
                        std::wstring(L"Deleted file ") + markerPath, L"HORM: Resumed from Hibernate"});
        EXPECT_TRUE(missing.empty()) << "missing (in order):\n" << describe(missing) << "seen:\n" << describe(run.lines);
        // Reports each line containing "failed" separately, with the line as the message.
        for (const std::wstring& line : run.lines) EXPECT_EQ(line.find(L"failed"), std::wstring::npos) << describe({line});
        // Once resumed, the ticks neither prepare nor start again.
        EXPECT_EQ(std::count(run.lines.begin(), run.lines.end(), L"HORM: Preparing Phase 1"), 1);
        EXPECT_EQ(std::count(run.lines.begin(), run.lines.end(), L"Start hibernating..."), 1);
        // The log must hold exactly the unmount requests, in order, for the case's drives.
        EXPECT_EQ(readFile(mountVolLog_), c.unmounted);
        EXPECT_EQ(readTimeZoneValue(L"DaylightBias"), 0u);
        EXPECT_EQ(readTimeZoneValue(L"DynamicDaylightTimeDisabled"), 1u);
        EXPECT_FALSE(exists(markerPath));
    }
}

} // namespace
