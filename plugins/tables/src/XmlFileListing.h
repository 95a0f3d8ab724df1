#pragma once

// The "*.xml" entries of one folder.

#include <string>
#include <vector>

namespace tables {

// Names of the folder's entries matching "*.xml" as Windows matches it (case-insensitive;
// folders match too), not recursive, sorted ordinally ignoring case so that the order does not
// depend on the file system. A missing folder, or a path too long for the listing, gives none.
std::vector<std::wstring> listXmlFiles(const std::wstring& folder);

// Orders names ordinally ignoring case (as the file system compares names).
void sortFileNames(std::vector<std::wstring>& names);

} // namespace tables
