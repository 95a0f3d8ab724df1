/*
 * Writes UTF-8 text to standard output or error. A console handle gets it converted to UTF-16
 * through WriteConsoleW; any other handle gets the bytes through WriteFile. Line gathers pieces
 * and writes them with "\r\n" when it is destroyed.
 */
#include "Output.h"

#include "qiro/Text.h"

#include <windows.h>

#include <algorithm>

namespace render {

void Write(Stream stream, std::string_view utf8)
{
    const HANDLE handle = GetStdHandle(stream == Stream::Output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE || utf8.empty()) return;
    try {
        DWORD mode = 0;
        // GetConsoleMode succeeds only on a console, which tells a console from a pipe or file.
        if (GetConsoleMode(handle, &mode)) {
            // MultiByteToWideChar takes an int length, hence the clamp to INT_MAX; the first call
            // measures, the second converts.
            const int size = static_cast<int>(std::min<size_t>(utf8.size(), 0x7FFFFFFF));
            const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
            if (length <= 0) return;
            std::wstring wide(static_cast<size_t>(length), L'\0');
            MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), length);
            DWORD written = 0;
            WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
            return;
        }
        while (!utf8.empty()) {
            DWORD written = 0;
            // WriteFile may write less than asked, so the rest is resent in pieces of at most 1
            // MiB; an error or zero bytes written ends it.
            const auto chunk = static_cast<DWORD>(std::min<size_t>(utf8.size(), 1 << 20));
            if (!WriteFile(handle, utf8.data(), chunk, &written, nullptr) || written == 0) return;
            utf8.remove_prefix(written);
        }
    } catch (...) {
        // A line that cannot be made is lost; the tool goes on.
    }
}

Line::~Line()
{
    try {
        text_ += "\r\n";
        Write(stream_, text_);
    } catch (...) {
        // As above: never out of a destructor.
    }
}

Line& Line::operator<<(std::string_view text)
{
    text_.append(text);
    return *this;
}

Line& Line::operator<<(std::wstring_view text)
{
    text_ += qiro::toUtf8(text);
    return *this;
}

} // namespace render
