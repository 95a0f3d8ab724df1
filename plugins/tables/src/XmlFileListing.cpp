/*
 * Lists the names of the "*.xml" files of a folder through the Windows find functions and sorts
 * them by ordinal comparison that ignores case. FindHandle closes the search on every return path.
 */
#include "XmlFileListing.h"

#include <windows.h>

#include <algorithm>

namespace tables {

namespace {

// Owns a directory search handle.
class FindHandle {
public:
    explicit FindHandle(HANDLE handle) : handle_(handle) {}
    ~FindHandle()
    {
        // A failed search gives INVALID_HANDLE_VALUE, which must not be passed to FindClose.
        if (valid()) FindClose(handle_);
    }
    // Copying is deleted so the handle is closed exactly once.
    FindHandle(const FindHandle&) = delete;
    FindHandle& operator=(const FindHandle&) = delete;
    bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return handle_; }

private:
    HANDLE handle_;
};

bool isDotEntry(const wchar_t* name) { return wcscmp(name, L".") == 0 || wcscmp(name, L"..") == 0; }

} // namespace

void sortFileNames(std::vector<std::wstring>& names)
{
    // TRUE ignores case, so "b.xml" sorts before "C.xml"; stable_sort keeps names equal under this
    // compare in find order.
    std::stable_sort(names.begin(), names.end(), [](const std::wstring& a, const std::wstring& b) {
        return CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(), static_cast<int>(b.size()), TRUE) ==
               CSTR_LESS_THAN;
    });
}

std::vector<std::wstring> listXmlFiles(const std::wstring& folder)
{
    std::vector<std::wstring> names;
    const std::wstring pattern = folder + L"\\*.xml";
    // A pattern of MAX_PATH characters or more gives an empty list.
    if (pattern.size() >= MAX_PATH) return names;

    WIN32_FIND_DATAW found{};
    FindHandle search(FindFirstFileW(pattern.c_str(), &found));
    // A missing folder or no matching file gives an invalid handle and an empty list.
    if (!search.valid()) return names;
    do {
        if (!isDotEntry(found.cFileName)) names.emplace_back(found.cFileName);
    } while (FindNextFileW(search.get(), &found));

    sortFileNames(names);
    return names;
}

} // namespace tables
