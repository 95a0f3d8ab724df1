/*
 * Checks qiro's text conversions: widen maps each byte to the character with the same value,
 * narrow keeps each character's low byte, and toUtf8 encodes UTF-16 text, including surrogate
 * pairs, and replaces a lone surrogate.
 */
#include "qiro/Text.h"

#include <gtest/gtest.h>

namespace {

TEST(TextConversion, WidensAsLatin1AndNarrowsToTheLowByte)
{
    EXPECT_EQ(qiro::widen("Status\\Mixer"), L"Status\\Mixer");
    EXPECT_EQ(qiro::widen("\xE9\x80\xFF"), std::wstring(L"\u00E9\u0080\u00FF"));
    EXPECT_EQ(qiro::widen(""), L"");
    EXPECT_EQ(qiro::narrow(L"Gain"), "Gain");
    // U+0141 keeps only its low byte 0x41, so narrowing loses characters above 0xFF.
    EXPECT_EQ(qiro::narrow(L"\u00E9\u0141"), std::string("\xE9\x41"));
    const std::string allBytes = [] {
        std::string s;
        for (int c = 1; c < 256; ++c) s.push_back(static_cast<char>(c));
        return s;
    }();
    // Every byte from 1 to 255 round-trips through widen and then narrow.
    EXPECT_EQ(qiro::narrow(qiro::widen(allBytes)), allBytes);
}

TEST(TextConversion, ToUtf8EncodesEveryPlaneAndReplacesLoneSurrogates)
{
    struct Row {
        std::wstring text;
        std::string expected;
    };
    const Row rows[] = {
        {L"", ""},
        {L"DUMPLOG 42", "DUMPLOG 42"},
        {L"\u00E4", "\xC3\xA4"},
        {L"\u20AC", "\xE2\x82\xAC"},
        {L"\xD834\xDD1E", "\xF0\x9D\x84\x9E"}, // a pair outside the basic plane
        {L"a\xD834" L"b", "a\xEF\xBF\xBD" "b"}, // a high surrogate alone
        {std::wstring(L"\xDD1E"), "\xEF\xBF\xBD"},
        {L"\uFFFF", "\xEF\xBF\xBF"},
    };
    for (const Row& row : rows) EXPECT_EQ(qiro::toUtf8(row.text), row.expected);
}

} // namespace
