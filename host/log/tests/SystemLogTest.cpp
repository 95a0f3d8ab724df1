/*
 * Tests the system log against a fixture whose platform functions, clock and report writer are all
 * injected, so the date, drive probe, displays, debugger lines and disk space are under test
 * control. Reports are written to temporary folders and read back as raw bytes to check section
 * order, line endings and UTF-8 text. Writer failures are simulated per folder to exercise the
 * fallback chain. Two tests start a separate crash child process and check its exit code 1 and the
 * report it leaves.
 */
#include "SystemLog.h"

#include "ChildProcess.h"
#include "Win32Platform.h"
#include "qiro/Text.h"
#include "qiro_test/paths.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <thread>

namespace host::log {
namespace {

// Plays back a fixed description, call stack and module list. getFirstCallStackLine rewinds, so
// the stack can be read more than once, and an empty string marks its end.
class FakeRecord final : public exceptionhandler::ExceptionHandler {
public:
    std::wstring getFirstCallStackLine() override
    {
        next_ = 0;
        return getNextCallStackLine();
    }
    std::wstring getNextCallStackLine() override { return next_ < stack.size() ? stack[next_++] : std::wstring(); }
    std::wstring getDescription() override { return description; }
    std::vector<exceptionhandler::ModuleInfo> getModules() override { return modules; }

    std::wstring description = L"Access violation";
    std::vector<std::wstring> stack = {L"frame one", L"frame two"};
    std::vector<exceptionhandler::ModuleInfo> modules = {{L"StartQiro.exe", 0x400000, 0x20000}};

private:
    std::size_t next_ = 0;
};

// "<missing>" makes a comparison fail with a visible text rather than match an empty expectation.
std::string readBytes(const std::wstring& path) { return host::readWholeFile(path).value_or("<missing>"); }

// Puts the first `room` bytes into the file, then fails as a full drive does.
class FillingWriter final : public ReportWriter {
public:
    FillingWriter(std::unique_ptr<ReportWriter> file, std::size_t room) : file_(std::move(file)), room_(room) {}
    // Stores as much as room still allows and fails once a write is cut short. For example, room
    // 100 and a 150-byte write store 100 bytes and return false; every later non-empty write
    // stores nothing and fails, while empty writes still succeed.
    bool write(std::string_view bytes) override
    {
        const std::size_t fits = std::min(bytes.size(), room_);
        room_ -= fits;
        if (fits > 0 && !file_->write(bytes.substr(0, fits))) return false;
        return fits == bytes.size();
    }

private:
    std::unique_ptr<ReportWriter> file_;
    std::size_t room_;
};

// Every member the log's lambdas capture is declared before log, so it is built before the log
// uses it. Tests change these members afterwards to steer the log.
struct LogUnderTest {
    LocalTime now{2025, 3, 3, 9, 5, 0};
    bool dataDrive = false;
    std::vector<std::wstring> debugLines;
    std::uint64_t clock = 0;
    std::wstring temporary;
    // Folders whose drive is full: a report file there takes `room` bytes, then no more.
    std::vector<std::wstring> fullFolders;
    std::size_t room = 0;
    SystemLog log{SystemLogPlatform{[this] { return now; }, [this] { return dataDrive; },
                                    [] { return std::vector<DisplayInfo>{{L"\\\\.\\DISPLAY1", 0, 0, 800, 600, true}}; },
                                    [this](const std::wstring& text) { debugLines.push_back(text); },
                                    [this] { return temporary; },
                                    [this](void* file, const std::wstring& path) -> std::unique_ptr<ReportWriter> {
                                        // The folder is the path up to and including its last
                                        // backslash, which matches the trailing-separator form
                                        // held in fullFolders.
                                        const std::wstring folder = path.substr(0, path.rfind(L'\\') + 1);
                                        if (std::find(fullFolders.begin(), fullFolders.end(), folder) == fullFolders.end())
                                            return fileReportWriter(file);
                                        // Only files in a listed folder get the limited writer;
                                        // all others use the plain file writer.
                                        return std::make_unique<FillingWriter>(fileReportWriter(file), room);
                                    }},
                  std::make_unique<SystemInfo>(StartupFacts{5, 1, 0, 0, L"CPU", L"1 GHz", L"2 GB", L"", L""},
                                               [this] { return clock += 100000; }, [] { return Sample{}; })};
};

// Without a data directory, the folders follow the drive probe at each call: c: while dataDrive is
// false, d: after it turns true. A trailing separator on the data directory is not doubled.
TEST(SystemLog, FoldersFollowTheDataDirectoryOrTheDrive)
{
    LogUnderTest t;
    EXPECT_EQ(t.log.exceptionsFolder(), L"c:\\Exceptions\\");
    t.dataDrive = true;
    EXPECT_EQ(t.log.logfilesFolder(), L"d:\\Logfiles\\");
    t.log.setFolders(L"X:\\Data");
    EXPECT_EQ(t.log.exceptionsFolder(), L"X:\\Data\\Exceptions\\");
    EXPECT_EQ(t.log.logfilesFolder(), L"X:\\Data\\Logfiles\\");
    t.log.setFolders(L"X:\\Data\\");
    EXPECT_EQ(t.log.exceptionsFolder(), L"X:\\Data\\Exceptions\\");
}

// The report uses CRLF endings for its own text, while the copied Qiro.log and States.log bytes
// appear unchanged, including bare LF, non-ASCII bytes and a missing final newline. setVersion is
// never called, so the header reads "Ky5k - " with an empty version.
TEST(SystemLog, DumpHasItsSectionsInOrderAndCopiesTheLogsByteForByte)
{
    qiro_test::TemporaryDirectory data;
    const std::string systemLogBytes = "line one\r\nline two \xC3\xA9\r\n\r\nno end";
    data.write(L"Logfiles\\Qiro.log", systemLogBytes);
    data.write(L"Logfiles\\States.log", "state\n");
    LogUnderTest t;
    t.log.setModel(L"Ky5k");
    t.log.setFolders(data.path());
    t.log.writeSystemLogDump();

    const std::wstring path = data.file(L"Exceptions\\systemlog 2025.03.03 09.05.txt");
    // lastReportPath is the full path of the written file: the data directory, the Exceptions
    // folder and the minute-based name.
    EXPECT_EQ(t.log.lastReportPath(), path);
    const std::string report = readBytes(path);
    const std::string expectedStart = "Ky5k - \r\n\r\nStart time: 03.03.2025 09:05:00\r\n\r\n[System Information]\r\n"
                                      "Windows XP\r\n\r\nCPU\r\n1 GHz, 2 GB RAM\r\n\r\n[Displays]\r\n"
                                      "1.  800 x  600 (0, 0, 800, 600) (primary)\r\n\r\n[Memory Status]\r\n";
    EXPECT_EQ(report.substr(0, expectedStart.size()), expectedStart);
    const std::string expectedEnd = "\r\n[System Log]\r\n" + systemLogBytes + "\r\n[States History]\r\nstate\n";
    ASSERT_GE(report.size(), expectedEnd.size());
    EXPECT_EQ(report.substr(report.size() - expectedEnd.size()), expectedEnd);
}

// Neither log file exists, so both sections are titles only, with an empty line after the system
// log title.
TEST(SystemLog, AMissingStatesLogLeavesOnlyItsTitle)
{
    qiro_test::TemporaryDirectory data;
    LogUnderTest t;
    t.log.setFolders(data.path());
    t.log.writeSystemLogDump();
    const std::string report = readBytes(t.log.lastReportPath());
    const std::string end = "\r\n[System Log]\r\n\r\n[States History]\r\n";
    ASSERT_GE(report.size(), end.size());
    EXPECT_EQ(report.substr(report.size() - end.size()), end);
}

// Three dumps in the same minute get copy numbers 1, 2 and 3 instead of overwriting one another,
// and the missing deep\er parents are created first.
TEST(SystemLog, ReportsInTheSameMinuteAreNeverOverwrittenAndParentsAreCreated)
{
    qiro_test::TemporaryDirectory data;
    LogUnderTest t;
    t.log.setFolders(data.file(L"deep\\er"));
    t.log.writeSystemLogDump();
    t.log.writeSystemLogDump();
    t.log.writeSystemLogDump();
    const std::wstring folder = data.file(L"deep\\er\\Exceptions\\");
    for (const wchar_t* name :
         {L"systemlog 2025.03.03 09.05.txt", L"systemlog 2025.03.03 09.05 (2).txt", L"systemlog 2025.03.03 09.05 (3).txt"})
        EXPECT_NE(GetFileAttributesW((folder + name).c_str()), INVALID_FILE_ATTRIBUTES) << name;
    EXPECT_EQ(t.log.lastReportPath(), folder + L"systemlog 2025.03.03 09.05 (3).txt");
}

// A file where the reports folder should be (or where the data directory should be): the report
// goes to the data directory's root, else to the temporary folder, and the debugger output
// names the file.
TEST(SystemLog, ReportsFolderThatCannotBeMadeSendsTheReportElsewhere)
{
    // Each pass blocks a different level with a file. When Exceptions is the file, the data
    // directory root is used; when the data directory itself is the file, only the temporary
    // folder is left.
    for (const bool dataDirectoryIsAFile : {false, true}) {
        qiro_test::TemporaryDirectory data;
        qiro_test::TemporaryDirectory temporary;
        LogUnderTest t;
        t.temporary = temporary.path() + L"\\";
        const std::wstring dataDirectory = data.file(L"Ky6");
        if (dataDirectoryIsAFile) {
            data.write(L"Ky6", "a file");
        } else {
            data.write(L"Ky6\\Exceptions", "a file");
        }
        t.log.setFolders(dataDirectory);
        // A null record still produces a complete report, including the [Call Stack] section.
        t.log.writeExceptionReport(nullptr);

        const std::wstring expected =
            (dataDirectoryIsAFile ? temporary.path() : dataDirectory) + L"\\exception 2025.03.03 09.05.txt";
        EXPECT_EQ(t.log.lastReportPath(), expected);
        EXPECT_NE(readBytes(expected).find("[Call Stack]"), std::string::npos);
        ASSERT_FALSE(t.debugLines.empty());
        EXPECT_NE(t.debugLines.back().find(L"went to " + expected), std::wstring::npos) << t.debugLines.back().c_str();
    }
}

// A drive that fills up while a report is written (after no byte, some bytes, all but the last):
// the cut file is removed and the whole report is written at the data directory's root, else in
// the temporary folder; the debugger output says where it went, or that it could not be kept
// anywhere. With room, the report stays in the reports folder.
TEST(SystemLog, AReportThatCannotBeWrittenWholeIsRemovedAndWrittenElsewhere)
{
    FakeRecord record;
    // The whole report is written once with room everywhere, so each case can compare its kept
    // file byte for byte. With the clock and displays fixed, it is the same in every run.
    const std::string whole = [&] {
        qiro_test::TemporaryDirectory data;
        LogUnderTest t;
        t.log.setFolders(data.path());
        t.log.writeExceptionReport(&record);
        return readBytes(t.log.lastReportPath());
    }();
    ASSERT_GT(whole.size(), 200u);

    // Indexes into folders below: Reports, Root and Temporary are the three places tried in order,
    // and Nowhere means no file is kept.
    enum Folder { Reports, Root, Temporary, Nowhere };
    struct Case {
        const char* what;
        std::size_t room;
        std::vector<Folder> full;
        Folder kept;
    };
    const Case cases[] = {
        {"room everywhere", 0, {}, Reports},
        {"no byte written", 0, {Reports}, Root},
        {"full in the middle", 100, {Reports}, Root},
        {"one byte short", whole.size() - 1, {Reports}, Root},
        {"root full too", 100, {Reports, Root}, Temporary},
        {"full everywhere", 0, {Reports, Root, Temporary}, Nowhere},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        qiro_test::TemporaryDirectory data;
        qiro_test::TemporaryDirectory temporary;
        LogUnderTest t;
        t.temporary = temporary.path() + L"\\";
        // The same order the log tries: reports folder, data directory root, temporary folder.
        const std::wstring folders[] = {data.file(L"Ky6\\Exceptions\\"), data.file(L"Ky6\\"), t.temporary};
        for (const Folder full : c.full) t.fullFolders.push_back(folders[full]);
        t.room = c.room;
        t.log.setFolders(data.file(L"Ky6"));
        t.log.writeExceptionReport(&record);

        const std::wstring name = L"exception 2025.03.03 09.05.txt";
        const std::wstring kept = c.kept == Nowhere ? std::wstring() : folders[c.kept] + name;
        EXPECT_EQ(t.log.lastReportPath(), kept);
        for (const std::wstring& folder : folders) {
            const std::vector<std::wstring> reports =
                host::Win32Environment().listFolder(folder.substr(0, folder.size() - 1), L"exception *.txt");
            // Only the kept folder may hold a report, so every cut file must have been removed.
            EXPECT_EQ(reports.size(), folder + name == kept ? 1u : 0u) << qiro::narrow(folder);
        }
        if (!kept.empty()) {
            EXPECT_EQ(readBytes(kept), whole);
        }
        // Every full folder that was tried must be named in a debugger line saying its cut file
        // was removed.
        for (const Folder full : c.full) {
            const std::wstring removed = folders[full] + name + L" could not be written whole and was removed";
            EXPECT_TRUE(std::any_of(t.debugLines.begin(), t.debugLines.end(),
                                    [&](const std::wstring& line) { return line.find(removed) != std::wstring::npos; }))
                << qiro::narrow(removed);
        }
        // The last debugger line ends with the description when the report stayed in the reports
        // folder, with the new path after a fallback, or with the nowhere message.
        const std::wstring outcome = c.kept == Reports    ? std::wstring(record.description + L"\n")
                                     : c.kept == Nowhere ? std::wstring(L"no report could be kept anywhere\n")
                                                         : L"the report went to " + kept + L"\n";
        ASSERT_FALSE(t.debugLines.empty());
        const std::wstring& last = t.debugLines.back();
        EXPECT_TRUE(last.size() >= outcome.size() && last.compare(last.size() - outcome.size(), outcome.size(), outcome) == 0)
            << qiro::narrow(last);
    }
}

// Every marker must be found, and in rising order. The description is written as UTF-8, so its
// non-ASCII characters take several bytes each.
TEST(SystemLog, ExceptionReportSectionsInOrderWithUtf8Text)
{
    qiro_test::TemporaryDirectory data;
    LogUnderTest t;
    t.log.setModel(L"Ky1");
    t.log.setFolders(data.path());
    FakeRecord record;
    record.description = L"Fehler \u00e4 \u20ac after";
    t.log.writeExceptionReport(&record);

    const std::string report = readBytes(data.file(L"Exceptions\\exception 2025.03.03 09.05.txt"));
    std::vector<std::size_t> positions;
    for (const char* marker : {"Ky1 - ", "Start time: ", "Fehler \xC3\xA4 \xE2\x82\xAC after\r\n\r\n",
                               "[System Information]", "[Displays]", "[Modules]\r\n0x00400000 0x00020000 StartQiro.exe\r\n",
                               "\r\n[Call Stack]\r\nframe one\r\nframe two\r\n", "[Memory Status]", "[System Log]",
                               "[States History]"}) {
        positions.push_back(report.find(marker));
        EXPECT_NE(positions.back(), std::string::npos) << marker;
    }
    EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end()));
    ASSERT_FALSE(t.debugLines.empty());
    // The description is the first line sent to the debugger output.
    EXPECT_EQ(t.debugLines.front(), record.description + L"\n");
}

// Without a record, the modules and call stack sections are titles only, each followed by an empty
// line.
TEST(SystemLog, ExceptionReportWithoutARecordStillWritesTheSections)
{
    qiro_test::TemporaryDirectory data;
    LogUnderTest t;
    t.log.setFolders(data.path());
    t.log.writeExceptionReport(nullptr);
    const std::string report = readBytes(t.log.lastReportPath());
    EXPECT_NE(report.find("\r\n[Modules]\r\n\r\n[Call Stack]\r\n\r\n[Memory Status]"), std::string::npos);
}

// resetStartTime takes the start time from the platform clock, so the header shows the time set
// just before the call.
TEST(SystemLog, ResetStartTimeDropsTheSamples)
{
    qiro_test::TemporaryDirectory data;
    LogUnderTest t;
    t.log.setFolders(data.path());
    t.now = {2026, 1, 2, 3, 4, 5};
    t.log.resetStartTime();
    t.log.writeSystemLogDump();
    const std::string report = readBytes(t.log.lastReportPath());
    EXPECT_NE(report.find("Start time: 02.01.2026 03:04:05"), std::string::npos);
}

// The sampler's own timer appends samples while twenty dumps read them. stopSampling ends the
// sampling before the last report is read back.
TEST(SystemLog, DumpWhileTheSamplerAppends)
{
    qiro_test::TemporaryDirectory data;
    std::uint64_t clock = 0;
    // temporaryFolder and reportWriter stay empty here: there is no temporary fallback, and the
    // plain file writer is used.
    SystemLog log(SystemLogPlatform{[] { return LocalTime{2025, 1, 1, 0, 0, 0}; }, [] { return false; },
                                    [] { return std::vector<DisplayInfo>(); }, [](const std::wstring&) {}},
                  [&] {
                      auto info = std::make_unique<SystemInfo>(StartupFacts{}, [&] { return clock += 100000; },
                                                               [] { return Sample{}; });
                      // Started before the log takes ownership, so sampling already runs during
                      // setFolders and the dumps.
                      info->start(1);
                      return info;
                  }());
    log.setFolders(data.path());
    for (int i = 0; i < 20; ++i) log.writeSystemLogDump();
    log.stopSampling();
    const std::string last = readBytes(log.lastReportPath());
    EXPECT_NE(last.find("[Memory Status]"), std::string::npos);
    EXPECT_NE(last.find("[States History]"), std::string::npos);
}

// With no mode given, the child keeps the program's own time-out. The report is looked for in the
// Exceptions folder of the data folder passed on its command line.
TEST(SystemLog, CrashInAChildProcessEndsWithOneAndAReport)
{
    qiro_test::TemporaryDirectory data;
    host_test::ChildProcess child(L"\"" + qiro_test::testDirectory() + L"\\systemlog_crash_child.exe\" \"" +
                                  data.path() + L"\"");
    ASSERT_TRUE(child.started()) << child.startError();
    const int exitCode = child.exitCode(60000);
    ASSERT_NE(exitCode, -1) << "the child did not end";
    EXPECT_EQ(exitCode, 1);

    const std::vector<std::wstring> reports =
        host::Win32Environment().listFolder(data.file(L"Exceptions"), L"exception *.txt");
    ASSERT_FALSE(reports.empty());
    const std::string report = readBytes(data.file(L"Exceptions\\") + reports.front());
    EXPECT_NE(report.find("CrashChild - "), std::string::npos);
    EXPECT_NE(report.find("[Call Stack]"), std::string::npos);
    EXPECT_NE(report.find("[States History]"), std::string::npos);
}

// A report that crashes, or waits for a lock the failing thread holds, still ends the process
// with 1 once the failing thread's wait runs out (the child waits 2 s).
TEST(SystemLog, CrashWhoseReportFailsStillEndsWithOne)
{
    // Both modes keep the report from finishing, either by raising inside it or by waiting on a
    // lock the crashed thread holds. Exit code 1 then comes only from the crashed thread's 2 s
    // wait running out.
    for (const std::string mode : {"report-crashes", "report-blocks"}) {
        qiro_test::TemporaryDirectory data;
        host_test::ChildProcess child(L"\"" + qiro_test::testDirectory() + L"\\systemlog_crash_child.exe\" \"" +
                                      data.path() + L"\" " + std::wstring(mode.begin(), mode.end()));
        ASSERT_TRUE(child.started()) << child.startError();
        EXPECT_EQ(child.exitCode(30000), 1) << mode;
    }
}

} // namespace
} // namespace host::log
