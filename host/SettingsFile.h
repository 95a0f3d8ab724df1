#pragma once

// The settings files Qiro.ini and QiroRW.ini: narrow key=value lines.

#include <array>
#include <string>

namespace host {

// What a settings file gave; a key it did not name leaves its field unchanged.
struct SettingsValues {
    std::wstring model;           // "ProductName"
    std::wstring platformVersion; // "PlatformVersion"
    std::wstring dspConfig;       // "DSPConfig"
};

// Longest line the reader takes; a longer line is skipped whole (a cut line could give a
// wrong value), and reading goes on after it.
constexpr std::size_t maximumSettingsLineLength = 99;

// Reads the lines of one file's contents into `values`; a later line overrides an earlier one.
// A UTF-8 byte-order mark is passed over; UTF-16 with a mark (either byte order) is read as
// text, each character narrowed to its low byte.
void readSettings(const std::string& contents, SettingsValues& values);

// The dotted platform version text as four numbers; a missing or non-numeric piece gives 0.
std::array<int, 4> parsePlatformVersion(const std::wstring& text);

} // namespace host
