#pragma once

// The decisions the plug-in manager takes at start: the console model, the data directory and
// the DSP configuration. Pure functions; the plug-in manager supplies what the system reports.

#include <optional>
#include <string>

namespace host {

// The file's model when it gave one, else the command line's model word, else "Ky6".
std::wstring settleModel(const std::wstring& fileModel, const std::wstring& modelWord);

// A model that can safely become one folder name: no separators, no "..", no colon, no
// control or wildcard characters, not empty.
bool isPlainFolderName(const std::wstring& model);

// "Calyra Ky000" for the larger models, "Calyra Ky" for the others.
std::wstring dataFolderFamily(const std::wstring& model);

// "D:\" on the console; on a desktop system in normal start mode the per-user folder
// <appData>\<family>\<model>\ when the shell gave the application-data folder and the model is
// a plain name.
std::wstring dataDirectoryFor(int startMode, bool embeddedSystem, const std::optional<std::wstring>& appDataFolder,
                              const std::wstring& model);

// Models that keep their DSP configuration in QiroRW.ini between runs.
bool storesDspConfig(const std::wstring& model);

constexpr const wchar_t* defaultDspConfig = L"128ch48kHz";

// The line QiroRW.ini gets for the attribute "DSP Config Selection"; nothing for other values.
// The file is a Windows text file: the line ends in CR LF.
std::optional<std::string> dspConfigLine(long selection);

} // namespace host
