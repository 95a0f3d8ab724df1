/*
 * Turns a Windows error code into one line of text. The system message is fetched with
 * FormatMessageW into a buffer that an RAII holder frees with LocalFree. The text is then
 * flattened onto one line, trimmed, and tagged with the number.
 */
#include "SystemError.h"

#include <windows.h>

namespace render {

namespace {

// The buffer FormatMessageW allocates; released with LocalFree.
class MessageBuffer {
public:
    MessageBuffer() = default;
    ~MessageBuffer()
    {
        if (text_ != nullptr) LocalFree(text_);
    }
    MessageBuffer(const MessageBuffer&) = delete;
    MessageBuffer& operator=(const MessageBuffer&) = delete;
    wchar_t** out() { return &text_; }
    const wchar_t* get() const { return text_; }

private:
    wchar_t* text_ = nullptr;
};

} // namespace

std::wstring SystemErrorText(unsigned long code)
{
    MessageBuffer buffer;
    // With FORMAT_MESSAGE_ALLOCATE_BUFFER the buffer argument is really a wchar_t** that receives
    // the allocation, hence the cast of out().
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, code, 0, reinterpret_cast<wchar_t*>(buffer.out()), 0, nullptr);
    std::wstring text = length > 0 && buffer.get() != nullptr ? std::wstring(buffer.get(), length) : std::wstring();
    for (wchar_t& c : text) {
        if (c == L'\r' || c == L'\n') c = L' ';
    }
    while (!text.empty() && (text.back() == L' ' || text.back() == L'.')) text.pop_back();
    // The search resumes where the replacement starts, and "the file" holds no "%1", so each pass
    // moves forward and the loop ends.
    for (size_t at = text.find(L"%1"); at != std::wstring::npos; at = text.find(L"%1", at)) {
        text.replace(at, 2, L"the file");
    }
    const std::wstring number = L"error " + std::to_wstring(code);
    return text.empty() ? number : text + L" (" + number + L")";
}

} // namespace render
