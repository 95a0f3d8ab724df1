#pragma once

// The module details dialog's texts: a module's size, and the rows with their totals.

#include <cstdint>
#include <string>
#include <vector>

namespace host {

// "n B" up to 9999 bytes, else kilobytes: "n kB", or "t'hhh kB" above a thousand.
std::wstring moduleSizeText(std::uint64_t bytes);

struct ModuleEntry {
    std::wstring baseName;
    std::uint64_t size = 0;
};

struct ModuleRow {
    std::wstring name;
    std::wstring size;
    bool operator==(const ModuleRow&) const = default;
};

// The rows top to bottom: "** Total **", the modules in reverse order of listing (each was
// inserted at the top), then "** Total (Qiro only) **" for the modules whose name holds "Qiro".
std::vector<ModuleRow> moduleRows(const std::vector<ModuleEntry>& modules);
std::wstring moduleDetailsTitle(std::size_t moduleCount);

} // namespace host
