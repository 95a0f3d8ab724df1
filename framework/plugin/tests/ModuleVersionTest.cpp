/*
 * Checks readModuleVersion against fixture libraries. Only the language-neutral version block is
 * read, and version strings split on commas and dots into four numbers, with missing or
 * non-numeric pieces left 0. A missing block or file leaves every number zero and every string
 * empty. Also covers ModuleVersion built from a module handle, and how splitString handles runs of
 * delimiters.
 */
#include "qiro/ModuleVersion.h"
#include "qiro_test/paths.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace {

// For one fixture file: the expected four-number file and product versions and the two build
// strings.
struct VersionCase {
    const wchar_t* file;
    std::uint32_t fileVersion[4];
    std::uint32_t productVersion[4];
    const wchar_t* specialBuild;
    const wchar_t* privateBuild;
};

TEST(ModuleVersion, ReadsTheLanguageNeutralBlock)
{
    const VersionCase cases[] = {
        // "6, 1, 0, 262" with blanks; product "6.1.0.262" keeps three numbers.
        {L"version_full.dll", {6, 1, 0, 262}, {6, 1, 0, 0}, L"Console special", L"Bench private"},
        // "6.1" fills two numbers; "7.x2.9": a piece that is no number stays 0; empty special build.
        {L"version_dotted.dll", {6, 1, 0, 0}, {7, 0, 9, 0}, L"", L""},
        // Only a 040904b0 block: nothing is read.
        {L"version_english_only.dll", {0, 0, 0, 0}, {0, 0, 0, 0}, L"", L""},
        // No version resource at all.
        {L"version_none.dll", {0, 0, 0, 0}, {0, 0, 0, 0}, L"", L""},
        // No such file.
        {L"missing.dll", {0, 0, 0, 0}, {0, 0, 0, 0}, L"", L""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "file " << qiro_test::fixturePath(c.file).size());
        // A fresh object for each case, so the all-zero rows check the defaults that
        // readModuleVersion leaves in place when it reads nothing.
        qiro::ModuleVersion version;
        qiro::readModuleVersion(version, qiro_test::fixturePath(c.file).c_str());
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(version.fileVersion[i], c.fileVersion[i]) << "file version element " << i;
            EXPECT_EQ(version.productVersion[i], c.productVersion[i]) << "product version element " << i;
        }
        EXPECT_EQ(version.specialBuild, c.specialBuild);
        EXPECT_EQ(version.privateBuild, c.privateBuild);
    }
}

TEST(ModuleVersion, ModuleHandleNamesItsFile)
{
    HMODULE module = LoadLibraryExW(qiro_test::fixturePath(L"version_full.dll").c_str(), nullptr,
                                    LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module, nullptr);
    FreeLibrary(module);

    HMODULE loaded = LoadLibraryW(qiro_test::fixturePath(L"version_full.dll").c_str());
    ASSERT_NE(loaded, nullptr);
    // Built from a handle, ModuleVersion reads the file that handle was loaded from.
    const qiro::ModuleVersion version(loaded);
    EXPECT_EQ(version.fileVersion[3], 262u);
    EXPECT_EQ(version.specialBuild, L"Console special");
    FreeLibrary(loaded);

    // A null handle names the test program, which has no version block.
    const qiro::ModuleVersion program(nullptr);
    EXPECT_EQ(program.fileVersion[0], 0u);
}

TEST(SplitString, PiecesBetweenRunsOfDelimiters)
{
    struct Case {
        const wchar_t* text;
        std::vector<std::wstring> pieces;
    };
    // Empty pieces between adjacent delimiters are dropped, and blanks stay on the following
    // piece, so "6, 1" gives "6" and " 1".
    const Case cases[] = {
        {L"6,1,,0.", {L"6", L"1", L"0"}},
        {L"", {}},
        {L",.,.", {}},
        {L"6", {L"6"}},
        {L".6.1", {L"6", L"1"}},
        {L"6, 1, 0, 262", {L"6", L" 1", L" 0", L" 262"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(qiro::splitString(c.text, L",."), c.pieces) << "text length " << wcslen(c.text);
    }
}

} // namespace
