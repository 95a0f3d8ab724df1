#include "ReportFile.h"

#include "Win32Platform.h"
#include "qiro/Text.h"

#include <windows.h>

namespace host::log {

namespace {

constexpr int mostCopies = 1000;

} // namespace

bool createFolders(const std::wstring& folder)
{
    for (std::size_t at = folder.find(L'\\'); at != std::wstring::npos; at = folder.find(L'\\', at + 1)) {
        const std::wstring part = folder.substr(0, at);
        if (part.empty() || part.back() == L':' || part == L"\\") continue;
        CreateDirectoryW(part.c_str(), nullptr);
    }
    CreateDirectoryW(folder.c_str(), nullptr);
    return host::directoryExists(folder);
}

ReportFile::ReportFile(const std::wstring& folder, const std::wstring& prefix, const LocalTime& time)
{
    for (int copy = 1; copy <= mostCopies; ++copy) {
        std::wstring path = reportFileName(folder, prefix, time, copy);
        const HANDLE file =
            CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            handle_ = file;
            path_ = std::move(path);
            return;
        }
        const DWORD error = GetLastError();
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) return;
    }
}

ReportFile::~ReportFile()
{
    if (handle_ != nullptr) CloseHandle(handle_);
}

void ReportFile::write(const std::wstring& text)
{
    std::wstring crlf;
    crlf.reserve(text.size() + text.size() / 16);
    for (const wchar_t character : text) {
        if (character == L'\n') crlf += L'\r';
        crlf += character;
    }
    writeBytes(qiro::toUtf8(crlf));
}

void ReportFile::writeBytes(const std::string& bytes)
{
    if (handle_ == nullptr) return;
    std::size_t done = 0;
    while (done < bytes.size()) {
        DWORD written = 0;
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 20));
        if (!WriteFile(handle_, bytes.data() + done, chunk, &written, nullptr) || written == 0) return;
        done += written;
    }
}

} // namespace host::log
