#pragma once

// A program a test runs as a child process. A child still running when the object ends is
// terminated, so no test leaves one behind.

#include "Win32Handles.h"

#include <windows.h>

#include <string>

namespace host_test {

class ChildProcess {
public:
    // Starts the command line (the program's path first) in `folder`, or in the test's own
    // folder when none is given. Its standard output goes to `standardOutput` when one is given
    // (an inheritable handle).
    explicit ChildProcess(std::wstring commandLine, const std::wstring& folder = std::wstring(),
                          HANDLE standardOutput = nullptr)
    {
        STARTUPINFOW startup = {};
        startup.cb = sizeof startup;
        if (standardOutput != nullptr) {
            startup.dwFlags = STARTF_USESTDHANDLES;
            startup.hStdOutput = standardOutput;
        }
        PROCESS_INFORMATION process = {};
        if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, standardOutput != nullptr, 0, nullptr,
                            folder.empty() ? nullptr : folder.c_str(), &startup, &process)) {
            startError_ = GetLastError();
            return;
        }
        process_.reset(process.hProcess);
        host::KernelHandle thread(process.hThread);
        processId_ = process.dwProcessId;
        mainThreadId_ = process.dwThreadId;
    }
    ~ChildProcess() { exitCode(0); }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return static_cast<bool>(process_); }
    DWORD startError() const { return startError_; }
    DWORD processId() const { return processId_; }
    DWORD mainThreadId() const { return mainThreadId_; }

    // Whether the process has ended, waiting at most that long.
    bool ended(DWORD waitMilliseconds) const
    {
        return !started() || WaitForSingleObject(process_.get(), waitMilliseconds) == WAIT_OBJECT_0;
    }

    // Its exit code once it has ended within the time; -1 when it never started or had to be
    // terminated.
    int exitCode(DWORD waitMilliseconds)
    {
        if (!started()) return -1;
        if (!ended(waitMilliseconds)) {
            TerminateProcess(process_.get(), 99);
            WaitForSingleObject(process_.get(), 5000);
            return -1;
        }
        DWORD code = 0;
        return GetExitCodeProcess(process_.get(), &code) ? static_cast<int>(code) : -1;
    }

private:
    host::KernelHandle process_;
    DWORD startError_ = 0;
    DWORD processId_ = 0;
    DWORD mainThreadId_ = 0;
};

} // namespace host_test
