/*
 * Starts the render tool as a child process with standard output and error both writing into one
 * anonymous pipe, reads that pipe until it ends, and stores the text and exit code in a ToolRun.
 * The local Handle class owns each Windows handle, so every early return closes them. OutputLines
 * splits the collected text into lines.
 */
#include "ToolRun.h"

#include "qiro_test/paths.h"

namespace render {

namespace {

// A handle closed when the object ends.
class Handle {
public:
    Handle() = default;
    ~Handle() { close(); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    HANDLE* out() { return &handle_; }
    HANDLE get() const { return handle_; }
    // Resetting to nullptr lets close run again, here or in the destructor, without closing the
    // handle twice.
    void close()
    {
        if (handle_ != nullptr && handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
        handle_ = nullptr;
    }

private:
    HANDLE handle_ = nullptr;
};

} // namespace

ToolRun RunRenderTool(const std::wstring& arguments)
{
    ToolRun run;
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    Handle read, write;
    if (!CreatePipe(read.out(), write.out(), &inherit, 0)) return run;
    // Only the write end is inherited, so the child gets no copy of the read end.
    SetHandleInformation(read.get(), HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = write.get();
    startup.hStdError = write.get();
    const std::wstring program = qiro_test::windowsPath(QIRO_RENDER_TOOL_W);
    std::wstring commandLine = L"\"" + program + L"\" " + arguments;
    PROCESS_INFORMATION started{};
    // Under a heavily loaded Wine a start now and then fails with an internal error before the
    // program runs at all; a start that failed for that reason is tried again.
    bool created = false;
    DWORD error = ERROR_SUCCESS;
    // At most three starts, 500 ms apart; success or any other error ends the loop at once.
    for (int attempt = 0; attempt < 3 && !created; ++attempt) {
        if (attempt > 0) Sleep(500);
        created = CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                                 &startup, &started) != FALSE;
        error = created ? ERROR_SUCCESS : GetLastError();
        if (error != ERROR_INTERNAL_ERROR) break;
    }
    if (!created) {
        run.output = "CreateProcess failed: " + std::to_string(error);
        return run;
    }
    Handle process, thread;
    *process.out() = started.hProcess;
    *thread.out() = started.hThread;
    write.close(); // the pipe ends when the tool's copy closes
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(read.get(), buffer, sizeof buffer, &got, nullptr) && got > 0) run.output.append(buffer, got);
    // Waits at most 120 seconds; if the tool is still running then, GetExitCodeProcess reports
    // STILL_ACTIVE.
    WaitForSingleObject(process.get(), 120000);
    GetExitCodeProcess(process.get(), &run.exitCode);
    return run;
}

std::vector<std::string> OutputLines(const std::string& output)
{
    std::vector<std::string> lines;
    size_t start = 0;
    // Each '\n' ends a line and a '\r' before it is dropped, so "a\r\n\nb" gives "a", "", "b"; a
    // final '\n' adds no empty line, and empty output gives no lines.
    while (start < output.size()) {
        size_t end = output.find('\n', start);
        if (end == std::string::npos) end = output.size();
        std::string line = output.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

} // namespace render
