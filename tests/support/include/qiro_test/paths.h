#pragma once

#include <string>

namespace qiro_test {

// Converts a path of the build machine (/work/...) into the Windows form Wine maps it to (Z:\work\...).
std::wstring windowsPath(const std::wstring& unixPath);

// Folder holding the test programs, with the fixture DLLs in its "fixtures" subfolder.
std::wstring testDirectory();
std::wstring fixturePath(const std::wstring& fileName);
// Folder of the source tree (for data files read by tests).
std::wstring sourcePath(const std::wstring& relative);
// The program folder of the built installation.
std::wstring programDirectory();

// A fresh, empty folder for one test, removed when the object ends.
class TemporaryDirectory {
public:
    TemporaryDirectory();
    ~TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
    const std::wstring& path() const { return path_; }
    std::wstring file(const std::wstring& name) const { return path_ + L"\\" + name; }
    // Writes bytes to a file below the folder, creating subfolders as needed.
    void write(const std::wstring& relative, const std::string& bytes) const;

private:
    std::wstring path_;
};

} // namespace qiro_test
