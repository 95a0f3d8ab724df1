#pragma once

// The tool's lines on standard output and standard error, in UTF-8. Into a pipe or a file the
// bytes go as they are; a console is given the same text as wide characters, since the C
// runtime would hand it each byte on its own, read in the console's code page.

#include <concepts>
#include <string>
#include <string_view>

namespace render {

enum class Stream { Output, Error };

// Writes UTF-8 text as it is. Never throws.
void Write(Stream stream, std::string_view utf8);

// Collects one line and writes it with its line end when it ends; wide texts are put in as
// UTF-8. Never throws.
class Line {
public:
    explicit Line(Stream stream = Stream::Output) : stream_(stream) {}
    ~Line();
    Line(const Line&) = delete;
    Line& operator=(const Line&) = delete;

    Line& operator<<(std::string_view text);
    Line& operator<<(const char* text) { return *this << std::string_view(text); }
    Line& operator<<(const std::string& text) { return *this << std::string_view(text); }
    Line& operator<<(std::wstring_view text);
    Line& operator<<(const wchar_t* text) { return *this << std::wstring_view(text); }
    Line& operator<<(const std::wstring& text) { return *this << std::wstring_view(text); }
    template <std::integral Number>
        requires(!std::same_as<Number, char> && !std::same_as<Number, wchar_t> && !std::same_as<Number, bool>)
    Line& operator<<(Number number)
    {
        return *this << std::string_view(std::to_string(number));
    }

private:
    Stream stream_;
    std::string text_;
};

} // namespace render
