/*
 * Pure helpers for the start decisions. They pick the console model, check that it can serve as
 * one folder name, build the per-user data folder from it, and map a DSP selection to its ini
 * line.
 */
#include "ConsoleSettings.h"

namespace host {

std::wstring settleModel(const std::wstring& fileModel, const std::wstring& modelWord)
{
    if (!fileModel.empty()) return fileModel;
    if (!modelWord.empty()) return modelWord;
    return L"Ky6";
}

bool isPlainFolderName(const std::wstring& model)
{
    // ".." anywhere is refused, so "a..b" fails too.
    if (model.empty() || model == L"." || model.find(L"..") != std::wstring::npos) return false;
    for (wchar_t c : model) {
        if (c < 0x20 || c == 0x7F) return false;
        if (std::wstring(L"\\/:*?\"<>|").find(c) != std::wstring::npos) return false;
    }
    return true;
}

std::wstring dataFolderFamily(const std::wstring& model)
{
    // The match is exact and case-sensitive: "ky5k" is not in this list and gets the smaller
    // family.
    for (const wchar_t* large : {L"Ky2h", L"Ky2k", L"Ky3k", L"Ky4h", L"Ky5k", L"Ky6h", L"Ky7k"}) {
        if (model == large) return L"Calyra Ky000";
    }
    return L"Calyra Ky";
}

namespace {

std::wstring appendComponent(const std::wstring& path, const std::wstring& component)
{
    if (path.empty()) return component;
    // Avoids a doubled separator when the folder already ends in a backslash.
    if (path.back() == L'\\') return path + component;
    return path + L"\\" + component;
}

} // namespace

std::wstring dataDirectoryFor(int startMode, bool embeddedSystem, const std::optional<std::wstring>& appDataFolder,
                              const std::wstring& model)
{
    const std::wstring console = L"D:\\";
    // Any start mode but 2, the embedded system, or a missing or empty folder gives the console
    // drive.
    if (startMode != 2 || embeddedSystem || !appDataFolder || appDataFolder->empty()) return console;
    if (!isPlainFolderName(model)) return console;
    // For the folder "C:\Data" and the model "Ky5k", this gives "C:\Data\<family>\Ky5k\".
    std::wstring path = appendComponent(*appDataFolder, dataFolderFamily(model));
    path = appendComponent(path, model);
    return path + L"\\";
}

bool storesDspConfig(const std::wstring& model) { return model == L"Ky5k" || model == L"Ky7k"; }

std::optional<std::string> dspConfigLine(long selection)
{
    if (selection == 0) return std::string("DSPConfig=128ch48kHz\r\n");
    if (selection == 1) return std::string("DSPConfig=64ch96kHz\r\n");
    return std::nullopt;
}

} // namespace host
