#include "messagelogservice/MessageLogPlugin.h"

#include "messagelogservice/LogLine.h"

#include <windows.h>

namespace messagelogservice {
namespace {

class FileHandle {
public:
    explicit FileHandle(HANDLE handle) : handle_(handle) {}
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle()
    {
        if (valid()) CloseHandle(handle_);
    }
    bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return handle_; }

private:
    HANDLE handle_;
};

LogTime localTime()
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    return LogTime{now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond, now.wMilliseconds};
}

} // namespace

void MessageLogService::setFile(const std::wstring& path)
{
    std::lock_guard lock(mutex_);
    file_ = path;
}

std::vector<LogEntry> MessageLogService::entries() const
{
    std::lock_guard lock(mutex_);
    return entries_;
}

void MessageLogService::log(const long& level, const std::wstring& source, const std::wstring& text)
{
    try {
        std::lock_guard lock(mutex_);
        entries_.push_back(LogEntry{level, source, text});
        if (!file_.empty()) append(formatLogLine(localTime(), level, source, text));
    } catch (...) {
        qiro::debugOutput(L"MessageLog: an entry could not be kept: " + source + L": " + text);
    }
}

// Opens the file for each entry, so no handle stays open across hibernation and other
// programs may read the file meanwhile.
void MessageLogService::append(const std::string& line)
{
    FileHandle file(CreateFileW(file_.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD written = 0;
    if (!file.valid() ||
        !WriteFile(file.get(), line.data(), static_cast<DWORD>(line.size()), &written, nullptr) ||
        written != line.size()) {
        qiro::debugOutput(L"MessageLog: cannot append to " + file_ + L", error " + std::to_wstring(GetLastError()));
    }
}

bool MessageLogPlugin::start(qiro::Plugins* plugins)
{
    try {
        std::wstring folder = plugins != nullptr ? plugins->getSetting(L"DataDirectory") : std::wstring();
        if (folder.empty()) {
            qiro::debugOutput(L"MessageLog: no data directory, entries are kept in memory only");
            return true;
        }
        if (folder.back() != L'\\' && folder.back() != L'/') folder += L'\\';
        folder += L"Logfiles";
        if (!CreateDirectoryW(folder.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) {
            qiro::debugOutput(L"MessageLog: cannot create " + folder + L", error " + std::to_wstring(GetLastError()));
        }
        service_.setFile(folder + L"\\Qiro.log");
    } catch (...) {
        qiro::debugOutput(L"MessageLog: start failed, entries are kept in memory only");
    }
    return true;
}

} // namespace messagelogservice
