#pragma once

// The host's self-test output: plug-ins open test cases, record checks and close them; the
// calls become a text report per plug-in with per-plug-in and overall counts, written to a
// wide stream by writeSummary.

#include "qiro/Plugin.h"

#include <cstdint>
#include <map>
#include <ostream>
#include <sstream>
#include <string>

namespace host {

// The self-test output as the host hands it to plug-ins.
class SelfTestOutput : public qiro::SelfTest {
protected:
    ~SelfTestOutput() = default;
};

class SelfTestLogfileOutput final : public SelfTestOutput {
public:
    explicit SelfTestLogfileOutput(std::wostream& output) : output_(output) {}

    void beginPlugin(const std::wstring& pluginName) override;
    void endPlugin() override;
    void startTest(const std::wstring& testName) override;
    void check(bool passed, const std::wstring& reason) override;
    void stopTest() override;
    void succeed() override;
    void fail(const std::wstring& reason) override;
    int getSucceededCount(const std::wstring& pluginName) override;
    int getFailedCount(const std::wstring& pluginName) override;
    int getTotalSucceeded() override;
    int getTotalFailed() override;
    void writeSummary() override;

private:
    struct Result {
        int succeeded = 0;
        int failed = 0;
        std::wstring text;
    };

    bool testOpen() const { return !testName_.empty(); }
    // The line for a closing call without an open test; true when one is open.
    bool requireOpenTest(const wchar_t* reason);
    void closeTest();

    std::wostringstream pluginText_;
    std::wostream& output_;
    // Name order: the summary of all self tests lists the plug-ins alphabetically.
    std::map<std::wstring, Result> results_;
    std::wstring pluginName_;
    std::wstring testName_;
    int failedChecks_ = 0;
    std::wostringstream reasons_;
    std::uint64_t pluginStart_ = 0;
    std::uint64_t testStart_ = 0;
};

} // namespace host
