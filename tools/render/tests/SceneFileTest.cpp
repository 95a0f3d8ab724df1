/*
 * Checks reading and writing scene files. ReadSceneFile decodes a file's bytes as UTF-8 and parses
 * them into a Scene, DecodeSceneText does the decoding alone, and WriteSceneFile saves text made
 * by FormatScene. A missing file and bytes that are not UTF-8 both raise runtime_error, so neither
 * is read as an empty or misread scene.
 */
#include "SceneFile.h"
#include "SceneFormat.h"

#include "qiro_test/paths.h"

#include <gtest/gtest.h>

namespace render {
namespace {

TEST(SceneFile, ReadsTheSceneOrSaysItCannotRead)
{
    qiro_test::TemporaryDirectory folder;
    folder.write(L"one.scene", "size 20 10\ninitialise\ndraw\n");
    const Scene scene = ReadSceneFile(folder.file(L"one.scene"));
    EXPECT_EQ(scene.width, 20);
    EXPECT_EQ(scene.height, 10);
    EXPECT_EQ(scene.drawCount(), 1);
    // A missing file is its own fault, not an empty scene without a size.
    try {
        ReadSceneFile(folder.file(L"missing.scene"));
        ADD_FAILURE() << "no error for a missing file";
    } catch (const SceneError& error) {
        ADD_FAILURE() << "read as an empty scene: " << error.what();
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("cannot read"), std::string::npos) << error.what();
    }
}

TEST(SceneFile, TextIsUtf8WithOrWithoutAByteOrderMark)
{
    // The byte literals are split because a hex escape swallows every hex digit after it: \xAFc
    // would be one escape, not \xAF followed by c.
    const struct {
        const char* bytes;
        const wchar_t* text;
    } cases[] = {
        {"", L""},
        {"\xEF\xBB\xBF", L""},
        {"\xC3\x9Cn\xC3\xAF"
         "c\xC3\xB6"
         "d\xC3\xA9",
         L"\u00dcn\u00efc\u00f6d\u00e9"},
        {"\xEF\xBB\xBF\xC3\x9C", L"\u00dc"},
        {"\xE6\x97\xA5 \xF0\x9F\x8E\xB5", L"\u65e5 \U0001F3B5"},
        {"a\xEF\xBB\xBF", L"a\uFEFF"}, // only a leading mark is dropped
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecodeSceneText(c.bytes), c.text) << testing::PrintToString(std::string(c.bytes));
    // Latin-1 bytes are not UTF-8: said, not read as something else.
    EXPECT_THROW(DecodeSceneText("\xDCn\xEF"
                                 "c\xF6"
                                 "d\xE9"),
                 std::runtime_error);
    // A lead byte whose continuation is missing at the end of the text also throws.
    EXPECT_THROW(DecodeSceneText("\xC3"), std::runtime_error);
}

TEST(SceneFile, AUtf8SceneKeepsItsNonLatinTexts)
{
    qiro_test::TemporaryDirectory folder;
    folder.write(L"utf8.scene", "\xEF\xBB\xBFsize 20 10\nset 4 string \"\xC3\x9Cn\xC3\xAF"
                                "c\xC3\xB6"
                                "d\xC3\xA9\"\n");
    const Scene scene = ReadSceneFile(folder.file(L"utf8.scene"));
    ASSERT_EQ(scene.steps.size(), 1u);
    EXPECT_EQ(std::get<std::wstring>(std::get<SetStep>(scene.steps[0]).value), L"\u00dcn\u00efc\u00f6d\u00e9");
    folder.write(L"latin1.scene", "size 20 10\nset 4 string \"\xDCn\xEF"
                                  "c\xF6"
                                  "d\xE9\"\n");
    EXPECT_THROW(ReadSceneFile(folder.file(L"latin1.scene")), std::runtime_error);
}

TEST(SceneFile, AWrittenSceneReadsBack)
{
    qiro_test::TemporaryDirectory folder;
    Scene scene{30, 20, {}};
    // Texts with non-Latin letters, markup characters, a newline and a lone surrogate 0xDBFF must
    // all survive writing and reading.
    scene.steps.emplace_back(SetStep{4, std::vector<std::wstring>{L"\u041f\u0440\u0438\u0432\u0435\u0442", L"a&b\n%",
                                                                  std::wstring(1, wchar_t(0xDBFF))}});
    scene.steps.emplace_back(InitialiseStep{0, 0});
    scene.steps.emplace_back(DrawStep{true});
    const std::wstring path = folder.file(L"written.scene");
    ASSERT_TRUE(WriteSceneFile(path, FormatScene(scene)));
    // Compared as formatted text, so both scenes pass through the same formatter. The next check
    // shows that writing into a folder that does not exist gives false, not an exception.
    EXPECT_EQ(FormatScene(ReadSceneFile(path)), FormatScene(scene));
    EXPECT_FALSE(WriteSceneFile(folder.file(L"no such folder\\x.scene"), L"size 1 1\n"));
}

} // namespace
} // namespace render
