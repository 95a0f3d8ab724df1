/*
 * Turns a plug-in's self-test calls into a text report. beginPlugin resets the per-plug-in text.
 * startTest, check and then stopTest, succeed or fail append lines and count into results_ under
 * the current plug-in name. endPlugin turns that text into the plug-in's block. writeSummary
 * prints every block in name order, followed by the totals. An open test is one whose name is
 * non-empty, so startTest with an empty name opens nothing.
 */
#include "SelfTestLogfileOutput.h"

#include <chrono>

namespace host {

namespace {

std::uint64_t tickCount()
{
    using namespace std::chrono;
    return static_cast<std::uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

} // namespace

void SelfTestLogfileOutput::beginPlugin(const std::wstring& pluginName)
{
    pluginName_ = pluginName;
    // Clears the text collected for the previous plug-in; its counts stay in results_.
    pluginText_.str(std::wstring());
    pluginStart_ = tickCount();
}

void SelfTestLogfileOutput::endPlugin()
{
    // A test left open is closed the way startTest closes one, under this plug-in.
    if (testOpen()) {
        pluginText_ << L"  Test case '" << pluginName_ << L"' failed." << std::endl
                    << L"    Reason: startTest() without matching stopTest()" << std::endl;
        closeTest();
    }
    // Creates the entry if needed, so a plug-in without tests still gets a "no tests defined!"
    // block.
    Result& result = results_[pluginName_];
    std::wostringstream block;
    block << L"Testing " << pluginName_ << std::endl;
    // Unmatched calls are shown even when no test was counted, rather than "no tests defined".
    const std::wstring text = pluginText_.str();
    // With 2 succeeded and 1 failed, the block ends with "Total: 3  failed: 1  succeeded: 2".
    if (result.succeeded != 0 || result.failed != 0 || !text.empty()) {
        block << text << L"  Total: " << result.succeeded + result.failed << L"  failed: " << result.failed
              << L"  succeeded: " << result.succeeded;
    } else {
        block << L" no tests defined!";
    }
    block << std::endl;
    result.text = block.str();
}

void SelfTestLogfileOutput::startTest(const std::wstring& testName)
{
    // The unclosed test is reported as a failure line, but neither count changes.
    if (testOpen()) {
        pluginText_ << L"  Test case '" << pluginName_ << L"' failed." << std::endl
                    << L"    Reason: startTest() without matching stopTest()" << std::endl;
        closeTest();
    }
    testName_ = testName;
    failedChecks_ = 0;
    reasons_.str(std::wstring()); // reasons of checks made outside a test are not this test's
    testStart_ = tickCount();
}

void SelfTestLogfileOutput::check(bool passed, const std::wstring& reason)
{
    // Passed checks leave no trace; a single failed one makes stopTest report the whole test as
    // failed.
    if (passed) return;
    reasons_ << reason << std::endl;
    ++failedChecks_;
}

bool SelfTestLogfileOutput::requireOpenTest(const wchar_t* call)
{
    if (testOpen()) return true;
    pluginText_ << L"  Test case '" << pluginName_ << L"' failed." << std::endl
                << L"    Reason: " << call << L" without matching startTest()" << std::endl;
    return false;
}

void SelfTestLogfileOutput::closeTest()
{
    reasons_.str(std::wstring());
    failedChecks_ = 0;
    testName_.clear();
}

void SelfTestLogfileOutput::stopTest()
{
    if (!requireOpenTest(L"stopTest()")) return;
    Result& result = results_[pluginName_];
    if (failedChecks_ > 0) {
        // Each recorded reason already ends in a newline, so none is added here.
        pluginText_ << L"  Test case '" << testName_ << L"' failed." << std::endl << L"    Reason: " << reasons_.str();
        ++result.failed;
    } else {
        pluginText_ << L"  Test case '" << testName_ << L"' succeeded." << std::endl;
        ++result.succeeded;
    }
    closeTest();
}

void SelfTestLogfileOutput::succeed()
{
    if (!requireOpenTest(L"stopTest()")) return;
    pluginText_ << L"  Test case '" << testName_ << L"' succeeded." << std::endl;
    ++results_[pluginName_].succeeded;
    closeTest();
}

void SelfTestLogfileOutput::fail(const std::wstring& reason)
{
    if (!requireOpenTest(L"stopTest()")) return;
    pluginText_ << L"  Test case '" << testName_ << L"' failed." << std::endl << L"    Reason: " << reason << std::endl;
    ++results_[pluginName_].failed;
    closeTest();
}

// A query adds no entry: an unknown name would otherwise put an empty block into the summary.
int SelfTestLogfileOutput::getSucceededCount(const std::wstring& pluginName)
{
    const auto found = results_.find(pluginName);
    return found == results_.end() ? 0 : found->second.succeeded;
}

int SelfTestLogfileOutput::getFailedCount(const std::wstring& pluginName)
{
    const auto found = results_.find(pluginName);
    return found == results_.end() ? 0 : found->second.failed;
}

int SelfTestLogfileOutput::getTotalSucceeded()
{
    int total = 0;
    for (const auto& [name, result] : results_) total += result.succeeded;
    return total;
}

int SelfTestLogfileOutput::getTotalFailed()
{
    int total = 0;
    for (const auto& [name, result] : results_) total += result.failed;
    return total;
}

void SelfTestLogfileOutput::writeSummary()
{
    // The map iterates in name order, and each block is followed by an empty line.
    for (const auto& [name, result] : results_) output_ << result.text << std::endl;
    const int failed = getTotalFailed();
    const int succeeded = getTotalSucceeded();
    // The grand totals are the sums over all plug-ins, and no newline follows them.
    output_ << L"Total: " << failed + succeeded << L"  failed: " << failed << L"  succeeded: " << succeeded;
}

} // namespace host
