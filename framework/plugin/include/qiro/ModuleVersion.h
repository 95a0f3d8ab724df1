#pragma once

// Reads the version resource of a module file (language-neutral Unicode block only).

#include <cstdint>
#include <string>
#include <vector>

struct HINSTANCE__; // HMODULE without <windows.h>

namespace qiro {

struct ModuleVersion {
    ModuleVersion() = default;
    // A null module names the program file of the process.
    explicit ModuleVersion(HINSTANCE__* module);

    std::uint32_t fileVersion[4] = {0, 0, 0, 0};
    std::uint32_t productVersion[4] = {0, 0, 0, 0};
    std::wstring specialBuild;
    std::wstring privateBuild;
};

// Fills `version` from the version resource of the file at `path`; never throws for a missing
// or malformed resource.
void readModuleVersion(ModuleVersion& version, const wchar_t* path);

// The pieces of `text` between runs of delimiter characters, empty pieces left out.
std::vector<std::wstring> splitString(const std::wstring& text, const std::wstring& delimiters);

} // namespace qiro
