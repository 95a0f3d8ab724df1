/*
 * The Windows paths the tests use under Wine are built from build-time folder macros, with a Z:
 * prefix and backslashes. Per-test folders are made under the system temp path and removed with
 * their contents when the object ends.
 */
#include "qiro_test/paths.h"

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace qiro_test {

std::wstring windowsPath(const std::wstring& unixPath)
{
    // There is no check for a leading slash: "/work/a" becomes "Z:\work\a".
    std::wstring result = L"Z:" + unixPath;
    for (auto& c : result) {
        if (c == L'/') c = L'\\';
    }
    return result;
}

std::wstring testDirectory() { return windowsPath(QIRO_TEST_DIR_W); }
std::wstring fixturePath(const std::wstring& fileName) { return testDirectory() + L"\\fixtures\\" + fileName; }
std::wstring programDirectory() { return windowsPath(QIRO_PROGRAM_DIR_W); }

std::wstring sourcePath(const std::wstring& relative)
{
    // The relative part is converted too, so callers may pass forward slashes as in
    // "demo/installation/...".
    std::wstring result = windowsPath(QIRO_SOURCE_DIR_W) + L"\\" + relative;
    for (auto& c : result) {
        if (c == L'/') c = L'\\';
    }
    return result;
}

TemporaryDirectory::TemporaryDirectory()
{
    wchar_t base[MAX_PATH + 1] = {};
    if (GetTempPathW(MAX_PATH, base) == 0) throw std::runtime_error("GetTempPath failed");
    // The counter is shared by every TemporaryDirectory in the process; a name already taken moves
    // on to the next number, and any other error throws.
    static unsigned counter = 0;
    for (;;) {
        std::wstring candidate = std::wstring(base) + L"qirotest-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                                 std::to_wstring(++counter);
        if (CreateDirectoryW(candidate.c_str(), nullptr)) {
            path_ = candidate;
            return;
        }
        if (GetLastError() != ERROR_ALREADY_EXISTS) throw std::runtime_error("cannot create a temporary folder");
    }
}

TemporaryDirectory::~TemporaryDirectory()
{
    std::error_code ignored;
    // Errors are ignored so that the destructor never throws; a folder that cannot be removed is
    // left behind.
    std::filesystem::remove_all(std::filesystem::path(path_), ignored);
}

void TemporaryDirectory::write(const std::wstring& relative, const std::string& bytes) const
{
    std::filesystem::path target = std::filesystem::path(path_) / relative;
    std::filesystem::create_directories(target.parent_path());
    std::ofstream out(target, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write a test file");
}

} // namespace qiro_test
