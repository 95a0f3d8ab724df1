#include "ConsoleSettings.h"
#include "FakeHost.h"
#include "SettingsFile.h"
#include "qiro/Text.h"

#include <gtest/gtest.h>

namespace {

using host_test::FakeEnvironment;
using host_test::FakeInstallation;

// These are the expected results of one case; a key that the contents do not set stays empty.
struct ReaderCase {
    const char* name;
    std::string contents;
    std::wstring model;
    std::wstring platformVersion;
    std::wstring dspConfig;
};

class SettingsReader : public testing::TestWithParam<ReaderCase> {};

TEST_P(SettingsReader, ReadsKeyValueLines)
{
    const ReaderCase& c = GetParam();
    host::SettingsValues values;
    host::readSettings(c.contents, values);
    EXPECT_EQ(values.model, c.model);
    EXPECT_EQ(values.platformVersion, c.platformVersion);
    EXPECT_EQ(values.dspConfig, c.dspConfig);
}

// The 16 characters of key and value plus 100 more make a 116-character line, past the length that
// the 99-character line below still fits.
const std::string longLine = "ProductName=Ky5k" + std::string(100, 'x') + "\n";

// Keys match without regard to case, but blanks stay part of them, so "ProductName " is unknown;
// values keep their blanks. Empty pieces between '=' signs are dropped, so "=ProductName=Ky2"
// still gives two pieces. A line with three non-empty pieces, or with only one, sets nothing.
INSTANTIATE_TEST_SUITE_P(
    Lines, SettingsReader,
    testing::Values(
        ReaderCase{"AllThreeKeys", "ProductName=Ky3k\r\nPlatformVersion=5.2.1.7\r\nDSPConfig=64ch96kHz\r\n", L"Ky3k",
                   L"5.2.1.7", L"64ch96kHz"},
        ReaderCase{"KeyCaseIgnored", "productname=Ky3k\n", L"Ky3k", L"", L""},
        ReaderCase{"BlankBelongsToKey", "ProductName = Ky3k\n", L"", L"", L""},
        ReaderCase{"ValueKeepsBlanks", "ProductName=Ky 3k \n", L"Ky 3k ", L"", L""},
        ReaderCase{"LaterLineWins", "ProductName=Ky1\nProductName=Ky7k\n", L"Ky7k", L"", L""},
        ReaderCase{"EmptyPiecesDropped", "=ProductName=Ky2\nDSPConfig==64ch96kHz\n", L"Ky2", L"", L"64ch96kHz"},
        ReaderCase{"ThreePiecesIgnored", "ProductName=Ky2=x\nPlatformVersion\n=\n", L"", L"", L""},
        ReaderCase{"UnknownKeyIgnored", "Model=Ky2\n", L"", L"", L""},
        ReaderCase{"LastLineWithoutNewline", "DSPConfig=64ch96kHz", L"", L"", L"64ch96kHz"},
        // An over-long line is skipped whole and the next line is still read.
        ReaderCase{"OverLongLineSkipped", longLine + "DSPConfig=64ch96kHz\n", L"", L"", L"64ch96kHz"},
        ReaderCase{"LineOf99Taken", "ProductName=" + std::string(87, 'k') + "\n", std::wstring(87, L'k'), L"",
                   L""}),
    [](const testing::TestParamInfo<ReaderCase>& info) { return info.param.name; });

// Technicians edit Qiro.ini with the console's own editor, which may save it with a byte-order
// mark: as UTF-8, or as UTF-16 ("Unicode"). Each encoding of one file gives its settings; a
// wide character of the UTF-16 text narrows to its low byte.
TEST(SettingsEncoding, EachEncodingOfOneFileGivesTheSameSettings)
{
    // The euro sign on an unknown key puts a character outside ASCII into every encoding without
    // touching the checked values.
    const std::wstring text = L"ProductName=Ky7k\r\nPlatformVersion=5.2.1.7\r\nComment=\u20ac\r\nDSPConfig=64ch96kHz\r\n";
    // Writes the byte-order mark, then each wide character as its low and high byte in the chosen
    // order.
    const auto utf16 = [&](bool littleEndian) {
        std::string bytes = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
        for (const wchar_t character : text) {
            const char low = static_cast<char>(character & 0xFF);
            const char high = static_cast<char>((character >> 8) & 0xFF);
            bytes += littleEndian ? std::string{low, high} : std::string{high, low};
        }
        return bytes;
    };
    // Plain narrow text without a mark, UTF-8 after EF BB BF, and UTF-16 after FF FE or FE FF.
    const std::pair<const char*, std::string> encodings[] = {
        {"narrow", qiro::narrow(text)},
        {"UTF-8 with a mark", "\xEF\xBB\xBF" + qiro::toUtf8(text)},
        {"UTF-16 LE with a mark", utf16(true)},
        {"UTF-16 BE with a mark", utf16(false)},
    };
    for (const auto& [encoding, contents] : encodings) {
        SCOPED_TRACE(encoding);
        host::SettingsValues values;
        host::readSettings(contents, values);
        EXPECT_EQ(values.model, L"Ky7k");
        EXPECT_EQ(values.platformVersion, L"5.2.1.7");
        EXPECT_EQ(values.dspConfig, L"64ch96kHz");
    }
}

TEST(PlatformVersion, ReadsFourNumbers)
{
    // Each dot-separated piece gives its leading digits, or 0 when it starts with a non-digit, so
    // x1.2 gives 0, 2. Empty pieces are skipped, so 1..2 gives 1, 2. A leading blank is allowed
    // and letters after the digits are ignored. Missing numbers are 0, and a fifth number is
    // dropped.
    const std::pair<const wchar_t*, std::array<int, 4>> cases[] = {
        {L"5.2.x.7", {5, 2, 0, 7}},  {L"6", {6, 0, 0, 0}},         {L"", {0, 0, 0, 0}},
        {L"1..2", {1, 2, 0, 0}},      {L" 3.4b.5.6.9", {3, 4, 5, 6}}, {L"x1.2", {0, 2, 0, 0}},
    };
    for (const auto& [versionText, expected] : cases) {
        EXPECT_EQ(host::parsePlatformVersion(versionText), expected) << qiro::narrow(versionText);
    }
}

// Only start mode 2 on a system that is not embedded, with a roaming folder known, gives a folder
// under that roaming folder, with the 000 folder used for Ky5k. A trailing separator on the
// roaming path is not doubled. Other modes, an embedded system or no roaming folder give D:\.
TEST(DataDirectory, DecidedByModeSystemAndModel)
{
    const std::optional<std::wstring> appData = std::wstring(L"C:\\users\\q\\AppData\\Roaming");
    struct Case {
        int startMode;
        bool embedded;
        std::optional<std::wstring> appData;
        const wchar_t* model;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {2, false, appData, L"Ky2", L"C:\\users\\q\\AppData\\Roaming\\Calyra Ky\\Ky2\\"},
        {2, false, appData, L"Ky5k", L"C:\\users\\q\\AppData\\Roaming\\Calyra Ky000\\Ky5k\\"},
        {2, false, std::wstring(L"C:\\data\\"), L"Ky6", L"C:\\data\\Calyra Ky\\Ky6\\"},
        {0, false, appData, L"Ky2", L"D:\\"},
        {1, false, appData, L"Ky2", L"D:\\"},
        {2, true, appData, L"Ky2", L"D:\\"},
        {2, false, std::nullopt, L"Ky2", L"D:\\"},
        // A model from the settings file that is not a plain name never becomes a folder.
        {2, false, appData, L"..\\..\\Windows", L"D:\\"},
        {2, false, appData, L"..", L"D:\\"},
        {2, false, appData, L"C:Ky", L"D:\\"},
        {2, false, appData, L"Ky/6", L"D:\\"},
        {2, false, appData, L"Ky\x01", L"D:\\"},
        {2, false, appData, L"Ky 6", L"C:\\users\\q\\AppData\\Roaming\\Calyra Ky\\Ky 6\\"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(host::dataDirectoryFor(c.startMode, c.embedded, c.appData, c.model), c.expected)
            << qiro::narrow(c.model) << " mode " << c.startMode;
    }
}

// Only selections 0 and 1 have a line, each ending in CRLF; 2 and -1 give none, and then the file
// is left alone.
TEST(DspConfigLine, OnlyForKnownSelections)
{
    EXPECT_EQ(host::dspConfigLine(0), std::optional<std::string>("DSPConfig=128ch48kHz\r\n"));
    EXPECT_EQ(host::dspConfigLine(1), std::optional<std::string>("DSPConfig=64ch96kHz\r\n"));
    EXPECT_EQ(host::dspConfigLine(2), std::nullopt);
    EXPECT_EQ(host::dspConfigLine(-1), std::nullopt);
}

// init against a fake system: settings files, the embedded-system key and the shell folder.
struct InitCase {
    const char* name;
    // Fake files by full path, as init would find them.
    std::map<std::wstring, std::string> files;
    // The model word passed to init, used when no settings file names a model.
    const wchar_t* modelWord;
    int startMode;
    bool embedded;
    const wchar_t* model;
    const wchar_t* dataDirectory;
    const wchar_t* dspConfig;
};

class InitMatrix : public testing::TestWithParam<InitCase> {};

const std::wstring roaming = L"C:\\users\\qiro\\AppData\\Roaming";

// Uses main directory C:\qiro and main thread 42. MainDirectory and the thread id come back
// unchanged.
TEST_P(InitMatrix, SettlesModelDataDirectoryAndDspConfig)
{
    const InitCase& c = GetParam();
    FakeInstallation installation;
    installation.environment.files = c.files;
    installation.environment.embedded = c.embedded;
    host::Plugins& plugins = *installation.plugins;
    plugins.init(L"C:\\qiro", 42, c.modelWord, c.startMode);

    EXPECT_EQ(plugins.model(), c.model);
    EXPECT_EQ(plugins.getSetting(L"DataDirectory"), c.dataDirectory);
    EXPECT_EQ(plugins.dspConfig(), c.dspConfig);
    EXPECT_EQ(plugins.getSetting(L"MainDirectory"), L"C:\\qiro");
    EXPECT_EQ(plugins.getMainThreadId(), 42u);
    EXPECT_EQ(plugins.getProductInfo().model, c.model);
    EXPECT_EQ(plugins.getProductInfo().startMode, c.startMode);
}

// Qiro.ini beside the program is read first, and c:\Qiro.ini only when that file is missing. A
// model from the file beats the model word; with neither, the model is Ky6. Ky5k and Ky7k read
// DSPConfig from QiroRW.ini in the data directory, with Ky5k falling back to 128ch48kHz, while Ky6
// ignores that file. An unsafe model from the file is kept as the model, but the data directory
// stays D:\.
INSTANTIATE_TEST_SUITE_P(
    Cases, InitMatrix,
    testing::Values(
        InitCase{"NoFileGivesKy6", {}, L"", 0, false, L"Ky6", L"D:\\", L""},
        InitCase{"ModelWordWithoutFile", {}, L"Ky2", 0, false, L"Ky2", L"D:\\", L""},
        InitCase{"FileModelBeatsModelWord", {{L"C:\\qiro\\Qiro.ini", "ProductName=Ky3k\n"}}, L"Ky2", 0, false, L"Ky3k",
                 L"D:\\", L""},
        InitCase{"SystemDriveFileWhenNoneBesideProgram", {{L"c:\\Qiro.ini", "ProductName=Ky4\n"}}, L"", 0, false,
                 L"Ky4", L"D:\\", L""},
        InitCase{"OnlyTheFirstFileRead",
                 {{L"C:\\qiro\\Qiro.ini", "DSPConfig=64ch96kHz\n"}, {L"c:\\Qiro.ini", "ProductName=Ky4\n"}}, L"", 0,
                 false, L"Ky6", L"D:\\", L"64ch96kHz"},
        InitCase{"Ky5kWithoutRwFileDefaults", {}, L"Ky5k", 0, false, L"Ky5k", L"D:\\", L"128ch48kHz"},
        // As the host writes it.
        InitCase{"Ky5kReadsRwFile", {{L"D:\\QiroRW.ini", "DSPConfig=64ch96kHz\r\n"}}, L"Ky5k", 0, false, L"Ky5k",
                 L"D:\\", L"64ch96kHz"},
        InitCase{"Ky6IgnoresRwFile", {{L"D:\\QiroRW.ini", "DSPConfig=64ch96kHz\n"}}, L"Ky6", 0, false, L"Ky6", L"D:\\",
                 L""},
        InitCase{"Ky7kRwFileInDesktopFolder",
                 {{roaming + L"\\Calyra Ky000\\Ky7k\\QiroRW.ini", "DSPConfig=64ch96kHz\n"}}, L"Ky7k", 2, false, L"Ky7k",
                 L"C:\\users\\qiro\\AppData\\Roaming\\Calyra Ky000\\Ky7k\\", L"64ch96kHz"},
        InitCase{"DesktopNormalMode", {}, L"Ky2", 2, false, L"Ky2", L"C:\\users\\qiro\\AppData\\Roaming\\Calyra Ky\\Ky2\\",
                 L""},
        InitCase{"DesktopSplashMode", {}, L"Ky2", 0, false, L"Ky2", L"D:\\", L""},
        InitCase{"EmbeddedNormalMode", {}, L"Ky2", 2, true, L"Ky2", L"D:\\", L""},
        InitCase{"UnsafeModelFromFileKeptButNotAFolder", {{L"C:\\qiro\\Qiro.ini", "ProductName=..\\..\\x\n"}}, L"", 2,
                 false, L"..\\..\\x", L"D:\\", L""}),
    [](const testing::TestParamInfo<InitCase>& info) { return info.param.name; });

// The versions come from the module's version block, and the platform version is parsed from the
// settings file's 5.2.x.7. Ky5k with no QiroRW.ini gets the default 128ch48kHz.
TEST(ProductInfo, FromVersionBlockAndSettings)
{
    FakeInstallation installation;
    installation.environment.files[L"C:\\qiro\\Qiro.ini"] = "PlatformVersion=5.2.x.7\nProductName=Ky5k\n";
    qiro::ModuleVersion& version = installation.environment.version;
    const std::uint32_t file[4] = {6, 1, 0, 262};
    const std::uint32_t product[4] = {6, 1, 2, 3};
    std::copy(file, file + 4, version.fileVersion);
    std::copy(product, product + 4, version.productVersion);
    version.specialBuild = L"special";
    version.privateBuild = L"private";
    installation.plugins->init(L"C:\\qiro", 1, L"", 1);

    const qiro::ProductInfo info = installation.plugins->getProductInfo();
    EXPECT_EQ(info.buildKind, 1);
    EXPECT_EQ(std::vector<int>(info.fileVersion, info.fileVersion + 4), (std::vector<int>{6, 1, 0, 262}));
    EXPECT_EQ(std::vector<int>(info.productVersion, info.productVersion + 4), (std::vector<int>{6, 1, 2, 3}));
    EXPECT_EQ(std::vector<int>(info.platformVersion, info.platformVersion + 4), (std::vector<int>{5, 2, 0, 7}));
    EXPECT_EQ(info.specialBuild, L"special");
    EXPECT_EQ(info.privateBuild, L"private");
    EXPECT_EQ(info.model, L"Ky5k");
    EXPECT_EQ(info.dspConfig, L"128ch48kHz");
    EXPECT_EQ(info.startMode, 1);
}

// Good exports getPlugin and is kept. Plain loads but lacks the export, so it is freed again.
// Broken never loads, so it leaves no free in the journal.
TEST(Discovery, KeepsOnlyLibrariesThatExportGetPlugin)
{
    FakeInstallation installation;
    installation.add({L"Good"});
    installation.add({L"Plain"}).exportsGetPlugin = false;
    installation.add({L"Broken"}).loads = false;
    installation.plugins->findPluginModules(FakeInstallation::folder(), L"*.dll");

    std::vector<std::wstring> paths;
    for (const auto& [path, module] : installation.plugins->moduleTable()) paths.push_back(path);
    EXPECT_EQ(paths, std::vector<std::wstring>{FakeInstallation::pathOf(L"Good")});
    // The library without the export was loaded and freed again.
    EXPECT_EQ(installation.journal, host_test::Journal{"free Plain"});
}

} // namespace
