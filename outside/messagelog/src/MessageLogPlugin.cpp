#include "messagelogservice/MessageLogPlugin.h"

#include "messagelogservice/LogLine.h"

#include <filesystem>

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

MessageLogService::MessageLogService(Report report) : report_(std::move(report)) {}

void MessageLogService::setFile(const std::wstring& path)
{
    std::lock_guard lock(mutex_);
    file_ = path;
    failureReported_ = false;
    if (!file_.empty()) makeFolder();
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

// The file's folder and every missing folder above it (the data directory may be a folder
// chain that does not exist yet); false, reported, when it cannot be made.
bool MessageLogService::makeFolder()
{
    const std::filesystem::path folder = std::filesystem::path(file_).parent_path();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error) return true;
    reportOnce(L"MessageLog: cannot create " + folder.wstring() + L", error " + std::to_wstring(error.value()) +
               L"; entries are kept in memory until the file can be written");
    return false;
}

// Opens the file for each entry, so no handle stays open across hibernation and other
// programs may read the file meanwhile. A folder that went away (a drive mounted again) is
// made again.
void MessageLogService::append(const std::string& line)
{
    auto open = [this] {
        return CreateFileW(file_.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    };
    HANDLE opened = open();
    if (opened == INVALID_HANDLE_VALUE && GetLastError() == ERROR_PATH_NOT_FOUND && makeFolder()) opened = open();
    const FileHandle file(opened);
    DWORD written = 0;
    if (!file.valid() || !WriteFile(file.get(), line.data(), static_cast<DWORD>(line.size()), &written, nullptr) ||
        written != line.size()) {
        const DWORD error = GetLastError();
        reportOnce(L"MessageLog: cannot append to " + file_ + L", error " + std::to_wstring(error));
        return;
    }
    failureReported_ = false;
}

void MessageLogService::reportOnce(const std::wstring& line)
{
    if (failureReported_) return;
    failureReported_ = true;
    report_(line);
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
        service_.setFile(folder + L"Logfiles\\Qiro.log");
    } catch (...) {
        qiro::debugOutput(L"MessageLog: start failed, entries are kept in memory only");
    }
    return true;
}

} // namespace messagelogservice
