/*
 * Moves scene files between disk and text. ReadSceneFile loads the raw bytes, DecodeSceneText
 * turns them into wide text and ParseScene reads the scene. WriteSceneFile converts text back to
 * UTF-8 and replaces the file.
 */
#include "SceneFile.h"

#include "qiro/Text.h"

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace render {

std::wstring DecodeSceneText(std::string_view bytes)
{
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (bytes.substr(0, byteOrderMark.size()) == byteOrderMark) bytes.remove_prefix(byteOrderMark.size());
    // An empty or mark-only file gives empty text, since a conversion of zero bytes returns 0,
    // which would count as failure.
    if (bytes.empty()) return {};
    const int size = static_cast<int>(bytes.size());
    // MB_ERR_INVALID_CHARS makes any invalid sequence fail the whole call; the first call
    // measures, the second fills.
    const int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bytes.data(), size, nullptr, 0);
    if (length <= 0) throw std::runtime_error("the file is not UTF-8 text");
    std::wstring text(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bytes.data(), size, text.data(), length);
    return text;
}

Scene ReadSceneFile(const std::wstring& path)
{
    // Binary mode keeps \r\n line ends; SplitWords treats \r as a blank.
    std::ifstream file(std::filesystem::path(path), std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + qiro::toUtf8(path));
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return ParseScene(DecodeSceneText(bytes.str()));
}

bool WriteSceneFile(const std::wstring& path, const std::wstring& text)
{
    std::string bytes;
    if (!text.empty()) {
        const int size = static_cast<int>(text.size());
        const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
        if (length <= 0) return false;
        bytes.resize(static_cast<size_t>(length));
        WideCharToMultiByte(CP_UTF8, 0, text.data(), size, bytes.data(), length, nullptr, nullptr);
    }
    std::ofstream file(std::filesystem::path(path), std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    // The state after close covers opening, writing and flushing; empty text leaves an empty file.
    return static_cast<bool>(file);
}

} // namespace render
