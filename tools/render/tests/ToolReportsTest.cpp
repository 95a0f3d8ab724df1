// The render tool run as a person runs it, on what goes wrong: a library, resources, an output
// folder or an argument that is wrong, a step the control refuses, resource files that do not
// load, names that are not Latin. Each case's exit code and the lines it prints.

#include "Options.h"
#include "ToolRun.h"
#include "qiro/Text.h"

#include "qiro_test/paths.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace render {
namespace {

// Wraps a path in double quotes so blanks in it stay one argument; quotes inside the path are not
// escaped.
std::wstring Quoted(const std::wstring& text) { return L"\"" + text + L"\""; }
// Expected lines are built as UTF-8 bytes and compared with the captured output, so paths are
// converted the same way.
std::string Utf8(const std::wstring& text) { return qiro::toUtf8(text); }

// A line the tool must print: the whole line, or, with an end, a line that starts with `start`
// and ends with `end` (the system's or the parser's words between them; an empty end takes any
// words: Wine's parser names neither a reason nor a line).
struct Expected {
    // The whole expected line, or only its required beginning when end is set.
    std::string start;
    std::optional<std::string> end;
};

bool Matches(const std::string& line, const Expected& expected)
{
    if (!expected.end) return line == expected.start;
    // The length check stops start and end from sharing characters: with start "ab" and end "bc",
    // the line "abc" fails although it begins with one and ends with the other. rfind from 0 tests
    // only the prefix.
    return line.size() >= expected.start.size() + expected.end->size() && line.rfind(expected.start, 0) == 0 &&
           line.compare(line.size() - expected.end->size(), expected.end->size(), *expected.end) == 0;
}

std::string Described(const std::vector<Expected>& expected)
{
    std::string text;
    // Lists the expected lines for the failure message, with " ... " marking the words left open.
    for (const auto& line : expected) text += "  " + line.start + (line.end ? " ... " + *line.end : "") + "\n";
    return text;
}

// Every expected line, in this order, among the output's lines; with `whole` the output is
// exactly these lines.
testing::AssertionResult Prints(const std::string& output, const std::vector<Expected>& expected, bool whole)
{
    const std::vector<std::string> lines = OutputLines(output);
    auto failure = [&]() {
        return testing::AssertionFailure() << (whole ? "not exactly" : "not in this order") << ":\n"
                                           << Described(expected) << "in the output:\n"
                                           << output;
    };
    // In whole mode a count mismatch fails at once; after that, every output line must match the
    // next expected one.
    if (whole && lines.size() != expected.size()) return failure();
    size_t next = 0;
    for (const std::string& line : lines) {
        // Otherwise the output is scanned once and the expected lines are matched as an ordered
        // subsequence; output lines between them are skipped.
        if (next < expected.size() && Matches(line, expected[next])) {
            ++next;
        } else if (whole) {
            return failure();
        }
    }
    // Success needs every expected line to have been matched.
    return next == expected.size() ? testing::AssertionSuccess() : failure();
}

// A usage error: the line that names the argument, then the usage text.
std::vector<Expected> UsageError(const std::string& line)
{
    // The error line carries the tool's name as a prefix, and each usage line must then follow
    // whole.
    std::vector<Expected> expected{{"QiroRender: " + line, std::nullopt}};
    for (const char* usage : kUsageLines) expected.push_back({usage, std::nullopt});
    return expected;
}

// The three resource files: the lists, the palette (none when empty) and one font.
void WriteResources(const qiro_test::TemporaryDirectory& folder, const std::wstring& set, const std::string& lists,
                    const std::string& palette = "<Colours/>")
{
    folder.write(set + L"\\ImageListLibrary.xml", lists);
    // An empty palette text leaves Palette.xml unwritten, so a set can lack that one file.
    if (!palette.empty()) folder.write(set + L"\\Palette.xml", palette);
    // Fonts.xml is the same in every set.
    folder.write(set + L"\\Fonts.xml", "<Fonts><Font><Name>Never Read</Name><FontName>Liberation Sans</FontName>"
                                       "<Size>10</Size><Bold>0</Bold></Font></Fonts>");
}

TEST(ToolReports, EachFaultIsNamedWithItsReasonAndExitCode)
{
    qiro_test::TemporaryDirectory folder;
    // Steps are not lines: the refused step 3 stands in line 7.
    folder.write(L"refused.scene", "# a comment, a blank line, the size and another comment come first\n"
                                   "\n"
                                   "size 40 30\n"
                                   "# the base colour\n"
                                   "set 2 string \"Field\"\n"
                                   "initialise\n"
                                   "set 999 int 1\n"
                                   "draw\n");
    // Sets the base colour text to a non-Latin name in UTF-8 bytes; the report below names that
    // colour with " Bright" after it.
    folder.write(L"red.scene", "size 40 30\nset 2 string \"\xD0\x9A\xD1\x80\xD0\xB0\xD1\x81\xD0\xBD\xD1\x8B\xD0\xB9\"\n"
                               "initialise\ndraw\n");
    // A text file named .dll, so the load fails for a reason other than the file being absent.
    folder.write(L"text.dll", "this is not a library\n");
    // A folder that exists but holds none of the three resource files.
    folder.write(L"empty\\readme.txt", "no resource files here\n");
    // The strip names a bitmap that is never written, so the image list ends up empty.
    WriteResources(folder, L"missing-strip",
                   "<ImageLists><ImageList><Name>Strip</Name><Bitmap>missing.png</Bitmap><ImageCount>1</ImageCount>"
                   "</ImageList></ImageLists>");
    // The empty palette argument gives this set no Palette.xml.
    WriteResources(folder, L"no-palette", "<ImageLists/>", "");
    // Saved in Windows-1252 while it declares UTF-8: the u umlaut of line 3 is no UTF-8.
    WriteResources(folder, L"bad-palette", "<ImageLists/>",
                   "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<Colours>\r\n  <Colour><Name>Gr\xFCn</Name>"
                   "<Red>0</Red><Green>255</Green><Blue>0</Blue></Colour>\r\n</Colours>\r\n");

    const std::wstring control = qiro_test::fixturePath(L"QiroFrameworkTestControl.dll");
    const std::wstring scene = folder.file(L"refused.scene");
    const std::wstring picture = folder.file(L"out.png");
    const std::wstring red = folder.file(L"\u041a\u0440\u0430\u0441\u043d\u044b\u0439.png");
    // Builds the library, scene and picture arguments for a render run, adding --resources only
    // when a folder is given.
    auto render = [&](const std::wstring& library, const std::wstring& resources = L"") {
        std::wstring arguments = Quoted(library) + L" " + Quoted(scene) + L" " + Quoted(picture);
        if (!resources.empty()) arguments += L" --resources " + Quoted(resources);
        return arguments;
    };
    const std::wstring noLibrary = folder.file(L"no-such.dll");
    const std::wstring textFile = folder.file(L"text.dll");
    // A real library that exports no CreateControl, for the case that reports that lack.
    const std::wstring resourceLibrary = qiro_test::programDirectory() + L"\\QiroControlsLibrary.dll";
    const std::wstring noFolder = folder.file(L"no-such-folder");
    const std::wstring empty = folder.file(L"empty");
    const std::wstring missingStrip = folder.file(L"missing-strip");
    const std::wstring noPalette = folder.file(L"no-palette");
    const std::wstring badPalette = folder.file(L"bad-palette");
    // Shared by the palette cases: after a failed file, the rest of the set is reported as unread.
    const std::string partly = " did not load completely: the files after the one that failed were not read";
    const std::wstring pictureInNoFolder = folder.file(L"no-such-folder\\out.png");
    // The refused step's number, its command and kind, and its line in the file.
    const std::string refused = "step 3 (set 999 int, line 7) was not accepted";

    const struct {
        const char* what;
        std::wstring arguments;
        // Expected exit code: 2 for the library, resource folder and usage faults, 1 for an output
        // folder that does not exist, and 0 when a picture is written despite warnings.
        DWORD exitCode;
        // Lines whose middle comes from the system or the XML parser give a start and an end: for
        // a text file passed as the library, only the path prefix and the error number suffix are
        // fixed.
        std::vector<Expected> lines;
        bool whole; // nothing else is printed
    } cases[] = {
        {"a library that does not exist", render(noLibrary), 2,
         {{"cannot load " + Utf8(noLibrary) + ": the file does not exist", std::nullopt}}, true},
        {"a file that is no library", render(textFile), 2,
         {{"cannot load " + Utf8(textFile) + ": ", " (error 193)"}}, true},
        {"a library without CreateControl", render(resourceLibrary), 2,
         {{"no CreateControl in " + Utf8(resourceLibrary), std::nullopt}}, true},
        {"a resources folder that does not exist", render(control, noFolder), 2,
         {{"the resources folder " + Utf8(noFolder) + " does not exist", std::nullopt}}, true},
        {"a resources folder without the resource files", render(control, empty), 2,
         {{"the resources folder " + Utf8(empty) + " holds none of ImageListLibrary.xml, Palette.xml and Fonts.xml",
           std::nullopt}},
         true},
        {"an output folder that does not exist",
         Quoted(control) + L" " + Quoted(scene) + L" " + Quoted(pictureInNoFolder), 1,
         {{"cannot write " + Utf8(pictureInNoFolder) + ": the folder " + Utf8(noFolder) + " does not exist",
           std::nullopt}},
         true},
        {"an unknown option", render(control) + L" --frobnicate", 2, UsageError("unknown option --frobnicate"), true},
        {"an option without its value", Quoted(control) + L" --fuzz", 2,
         UsageError("--fuzz needs a number of parameter sets"), true},
        {"a missing picture", Quoted(control) + L" " + Quoted(scene), 2, UsageError("the output picture is missing"),
         true},
        {"a step the control refuses", render(control), 0,
         {{refused, std::nullopt}, {"wrote " + Utf8(picture), std::nullopt}}, false},
        {"a strip that does not exist", render(control, missingStrip), 0,
         {{Utf8(missingStrip) + "\\missing.png: no such file", std::nullopt},
          {"image list \"Strip\" holds no images", std::nullopt},
          {refused, std::nullopt},
          {"wrote " + Utf8(picture), std::nullopt}},
         false},
        {"a palette that does not exist", render(control, noPalette), 0,
         {{Utf8(noPalette) + "\\Palette.xml: no such file", std::nullopt},
          {"the resources in " + Utf8(noPalette) + partly, std::nullopt},
          {refused, std::nullopt},
          {"wrote " + Utf8(picture), std::nullopt}},
         false},
        {"a palette that is not the UTF-8 it declares", render(control, badPalette), 0,
         {{"Cannot read the XML file \"" + Utf8(badPalette) + "\\Palette.xml\": ", ""},
          {"the resources in " + Utf8(badPalette) + partly, std::nullopt},
          {refused, std::nullopt},
          {"wrote " + Utf8(picture), std::nullopt}},
         false},
        {"names that are not Latin", Quoted(control) + L" " + Quoted(folder.file(L"red.scene")) + L" " + Quoted(red), 0,
         {{"wrote " + Utf8(red), std::nullopt},
          {"not in the resources: colour \"\u041a\u0440\u0430\u0441\u043d\u044b\u0439 Bright\"", std::nullopt}},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Runs the tool with the case's argument line and checks the exit code, printing the
        // output if it differs, then checks the printed lines.
        const ToolRun run = RunRenderTool(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
        EXPECT_TRUE(Prints(run.output, c.lines, c.whole));
    }
}

} // namespace
} // namespace render
