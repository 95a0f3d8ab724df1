#pragma once

// The render tool's command line: what it is asked to do, or which argument is wrong. Pure.
//
//   QiroRender <control.dll> <scene file> <output.png> [--resources <dir>] [--product <name>]
//   QiroRender <control.dll> --fuzz <N> [--seed <n>] [--size <w> <h>] [--fault-scene <file>]
//              [--dictionary <scene file>]... [--resources <dir>] [--product <name>]
//   QiroRender <control.dll> --replay <scene file> [--resources <dir>] [--product <name>]

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace render {

struct Options {
    std::wstring controlPath;
    std::wstring scenePath;
    std::wstring outputPath;
    std::wstring replayPath;
    std::wstring faultScenePath;
    std::vector<std::wstring> dictionaryPaths; // scenes whose values the fuzzer also draws from
    std::wstring resources; // the caller's default unless --resources is given
    std::wstring product = L"Ky6";
    long long fuzz = -1;
    unsigned seed = 1;
    int width = 100;
    int height = 82;
};

// The usage text, line by line.
inline constexpr std::array<const char*, 5> kUsageLines{
    "usage: QiroRender <control.dll> <scene file> <output.png> [--resources <dir>] [--product <name>]",
    "       QiroRender <control.dll> --fuzz <N> [--seed <n>] [--size <w> <h>] [--fault-scene <file>]",
    "                  [--dictionary <scene file>]...",
    "                  [--resources <dir>] [--product <name>]",
    "       QiroRender <control.dll> --replay <scene file> [--resources <dir>] [--product <name>]",
};

// Reads the arguments (without the program's name) into options; on a usage error, one line
// that names the argument that is wrong.
std::optional<std::wstring> ParseOptions(const std::vector<std::wstring>& args, Options& options);

} // namespace render
