/*
 * Creates and writes report files. The constructor opens the first free numbered name in a folder
 * through CREATE_NEW and attaches a ReportWriter, either the factory's or the plain FileWriter.
 * write() sends every byte through it and latches false on the first failure, and remove() closes
 * and deletes the file.
 */
#include "ReportFile.h"

#include "Win32Platform.h"
#include "qiro/Text.h"

#include <windows.h>

#include <algorithm>

namespace host::log {

namespace {

constexpr int mostCopies = 1000;

class FileWriter final : public ReportWriter {
public:
    explicit FileWriter(HANDLE file) : file_(file) {}

    bool write(std::string_view bytes) override
    {
        while (!bytes.empty()) {
            DWORD written = 0;
            // At most 1 MiB goes out per call. A call that writes nothing returns false instead of
            // looping forever.
            const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 20));
            if (!WriteFile(file_, bytes.data(), chunk, &written, nullptr) || written == 0) return false;
            bytes.remove_prefix(written);
        }
        return true;
    }

private:
    HANDLE file_;
};

} // namespace

std::unique_ptr<ReportWriter> fileReportWriter(void* file) { return std::make_unique<FileWriter>(file); }

bool createFolders(const std::wstring& folder)
{
    for (std::size_t at = folder.find(L'\\'); at != std::wstring::npos; at = folder.find(L'\\', at + 1)) {
        const std::wstring part = folder.substr(0, at);
        // Empty prefixes, drive roots and a lone "\" are skipped, so for "d:\A\B\" only "d:\A" and
        // "d:\A\B" are made. Creation failures are ignored; the final existence check decides.
        if (part.empty() || part.back() == L':' || part == L"\\") continue;
        CreateDirectoryW(part.c_str(), nullptr);
    }
    CreateDirectoryW(folder.c_str(), nullptr);
    return host::directoryExists(folder);
}

std::string reportBytes(const std::wstring& text)
{
    std::wstring crlf;
    crlf.reserve(text.size() + text.size() / 16);
    for (const wchar_t character : text) {
        if (character == L'\n') crlf += L'\r';
        crlf += character;
    }
    return qiro::toUtf8(crlf);
}

ReportFile::ReportFile(const std::wstring& folder, const std::wstring& prefix, const LocalTime& time,
                       const ReportWriterFactory& makeWriter)
{
    for (int copy = 1; copy <= mostCopies; ++copy) {
        std::wstring path = reportFileName(folder, prefix, time, copy);
        const HANDLE file =
            CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            handle_ = file;
            path_ = std::move(path);
            writer_ = makeWriter ? makeWriter(handle_, path_) : fileReportWriter(handle_);
            return;
        }
        const DWORD error = GetLastError();
        // Only a name clash moves on to the next copy. Any other error, or all 1000 names taken,
        // leaves the file unopened and isOpen() false.
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) return;
    }
}

ReportFile::~ReportFile()
{
    // The writer only borrows the handle, so it goes before the handle closes.
    writer_.reset();
    if (handle_ != nullptr) CloseHandle(handle_);
}

bool ReportFile::write(std::string_view bytes)
{
    if (!writer_ || !whole_) return false;
    whole_ = writer_->write(bytes);
    return whole_;
}

void ReportFile::remove()
{
    if (handle_ == nullptr) return;
    writer_.reset();
    CloseHandle(handle_);
    handle_ = nullptr;
    // The file is deleted after closing, since it was opened without delete sharing. path_ stays,
    // so path() still names it.
    DeleteFileW(path_.c_str());
}

} // namespace host::log
