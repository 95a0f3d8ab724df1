// The Win32 platform's process start, with the MountVol stand-in (no power or volume call).

#include "Win32HormPlatform.h"

#include "qiro_test/paths.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <fstream>
#include <iterator>

namespace host::power {
namespace {

std::string readFile(const std::wstring& path)
{
    std::ifstream file(path.c_str(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// One of the stand-in's environment variables, set for the programs this test starts.
class StandInVariable {
public:
    StandInVariable(const wchar_t* name, const wchar_t* value) : name_(name) { SetEnvironmentVariableW(name, value); }
    ~StandInVariable() { SetEnvironmentVariableW(name_, nullptr); }
    StandInVariable(const StandInVariable&) = delete;
    StandInVariable& operator=(const StandInVariable&) = delete;

private:
    const wchar_t* name_;
};

TEST(Win32HormPlatform, RunsMountVolByItsPathAndReportsItsExitCode)
{
    qiro_test::TemporaryDirectory folder;
    const std::wstring program = folder.file(L"MountVol.exe");
    ASSERT_TRUE(CopyFileW((qiro_test::programDirectory() + L"\\MountVol.exe").c_str(), program.c_str(), FALSE));
    Win32HormPlatform platform;
    const struct {
        const wchar_t* code;
        unsigned long expected;
    } cases[] = {{nullptr, 0}, {L"3", 3}};
    for (const auto& c : cases) {
        const StandInVariable variable(L"QIRO_MOUNTVOL_EXIT_CODE", c.code);
        const ProcessRun run = platform.runHidden(program, L"\"" + program + L"\" D: /P", 10000);
        EXPECT_TRUE(run.started);
        EXPECT_TRUE(run.finished);
        EXPECT_EQ(run.exitCode, c.expected);
    }
    EXPECT_EQ(readFile(folder.file(L"MountVol.log")), "D: /P\r\nD: /P\r\n");
}

// The stand-in does its work (its log line) only after the delay: a run that comes back while
// it could still do it would let a late unmount take the drive away afterwards.
TEST(Win32HormPlatform, AProgramPastItsTimeIsStoppedBeforeTheRunReturns)
{
    qiro_test::TemporaryDirectory folder;
    const std::wstring program = folder.file(L"MountVol.exe");
    ASSERT_TRUE(CopyFileW((qiro_test::programDirectory() + L"\\MountVol.exe").c_str(), program.c_str(), FALSE));
    const StandInVariable delay(L"QIRO_MOUNTVOL_DELAY_MS", L"2000");
    Win32HormPlatform platform;
    const ProcessRun run = platform.runHidden(program, L"\"" + program + L"\" D: /P", 200);
    EXPECT_TRUE(run.started);
    EXPECT_FALSE(run.finished);
    EXPECT_TRUE(run.stopped);
    EXPECT_EQ(run.error, static_cast<unsigned long>(WAIT_TIMEOUT));
    // Past the stand-in's delay: a program still running would have written its line by now.
    Sleep(3000);
    EXPECT_EQ(readFile(folder.file(L"MountVol.log")), "");
}

TEST(Win32HormPlatform, AMissingProgramIsNotStartedAndKeepsItsError)
{
    qiro_test::TemporaryDirectory folder;
    Win32HormPlatform platform;
    const std::wstring program = folder.file(L"MountVol.exe");
    const ProcessRun run = platform.runHidden(program, L"\"" + program + L"\" D: /P", 10000);
    EXPECT_FALSE(run.started);
    EXPECT_EQ(run.error, static_cast<unsigned long>(ERROR_FILE_NOT_FOUND));
}

TEST(Win32HormPlatform, RegisteredMessagesAreStable)
{
    const unsigned prepare = registeredMessage(L"QiroPrepareHibernate");
    EXPECT_GE(prepare, 0xC000u);
    EXPECT_EQ(registeredMessage(L"QiroPrepareHibernate"), prepare);
    EXPECT_NE(registeredMessage(L"QiroStartHibernate"), prepare);
}

} // namespace
} // namespace host::power

namespace host::power {
namespace {

// A hidden top-level window of this thread receives what the platform broadcasts. A name of
// the test's own: the hibernate names would reach the hosts other tests run at the same time.
TEST(Win32HormPlatform, BroadcastReachesATopLevelWindow)
{
    static const wchar_t messageName[] = L"QiroBroadcastRoundTripTest";
    static const UINT message = registeredMessage(messageName);
    static int received = 0;
    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = [](HWND window, UINT code, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (code == message && wParam == 0 && lParam == 0) ++received;
        return DefWindowProcW(window, code, wParam, lParam);
    };
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"QiroBroadcastRoundTrip";
    ASSERT_NE(RegisterClassW(&windowClass), 0);
    const HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"", WS_OVERLAPPED, 0, 0, 10, 10, nullptr,
                                        nullptr, windowClass.hInstance, nullptr);
    ASSERT_NE(window, nullptr);
    Win32HormPlatform platform;
    platform.broadcast(messageName);
    MSG pending;
    while (PeekMessageW(&pending, window, 0, 0, PM_REMOVE)) DispatchMessageW(&pending);
    EXPECT_EQ(received, 1);
    DestroyWindow(window);
    UnregisterClassW(windowClass.lpszClassName, windowClass.hInstance);
}

} // namespace
} // namespace host::power
