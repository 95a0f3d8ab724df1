#include "qiro/Text.h"

#include <gtest/gtest.h>

namespace {

TEST(TextConversion, WidensAsLatin1AndNarrowsToTheLowByte)
{
    EXPECT_EQ(qiro::widen("Status\\Mixer"), L"Status\\Mixer");
    EXPECT_EQ(qiro::widen("\xE9\x80\xFF"), std::wstring(L"\u00E9\u0080\u00FF"));
    EXPECT_EQ(qiro::widen(""), L"");
    EXPECT_EQ(qiro::narrow(L"Gain"), "Gain");
    EXPECT_EQ(qiro::narrow(L"\u00E9\u0141"), std::string("\xE9\x41"));
    const std::string allBytes = [] {
        std::string s;
        for (int c = 1; c < 256; ++c) s.push_back(static_cast<char>(c));
        return s;
    }();
    EXPECT_EQ(qiro::narrow(qiro::widen(allBytes)), allBytes);
}

} // namespace
