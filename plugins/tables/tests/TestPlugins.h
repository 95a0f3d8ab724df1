#pragma once

// Plug-ins and outputs for the tables tests: the "Xml" plug-in from the program folder, a
// recording message log and a recording self-test output.

#include "messagelog/MessageLog.h"
#include "qiro/Plugin.h"
#include "xml/Xml.h"

#include <string>
#include <vector>

namespace tables_test {

// The started "Xml" plug-in of the program folder, shared by all tests of a program.
xml::QiroXml* xmlPlugin();

class RecordingMessageLog final : public messagelog::MessageLog {
public:
    struct Entry {
        long level;
        std::wstring source;
        std::wstring text;
    };
    virtual ~RecordingMessageLog() = default;
    void log(const long& level, const std::wstring& source, const std::wstring& text) override
    {
        entries.push_back({level, source, text});
    }
    std::vector<Entry> entries;
};

class RecordingSelfTest final : public qiro::SelfTest {
public:
    struct Case {
        std::wstring name;
        std::vector<std::wstring> reasons;
        bool failed = false;
        bool closed = false;
    };
    virtual ~RecordingSelfTest() = default;

    void beginPlugin(const std::wstring&) override {}
    void endPlugin() override {}
    void startTest(const std::wstring& testName) override
    {
        Case opened;
        opened.name = testName;
        cases.push_back(opened);
    }
    void check(bool passed, const std::wstring& reason) override;
    void stopTest() override;
    void succeed() override;
    void fail(const std::wstring& reason) override;
    int getSucceededCount(const std::wstring&) override { return count(false); }
    int getFailedCount(const std::wstring&) override { return count(true); }
    int getTotalSucceeded() override { return count(false); }
    int getTotalFailed() override { return count(true); }
    void writeSummary() override {}

    std::vector<std::wstring> failedNames() const;
    // Each call outside an open test case counts here: the plug-in must never make one.
    int misuses = 0;
    std::vector<Case> cases;

private:
    Case* open();
    int count(bool failed) const;
};

} // namespace tables_test
