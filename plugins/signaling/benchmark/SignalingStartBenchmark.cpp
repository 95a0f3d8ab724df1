// The plug-in's start (and stop) with 500, 2000 and 8000 virtual GPIOs listed in GPIOVirtuals.xml,
// over the stand-ins and the demo installation's model, tables and Signaling.xml. Each virtual
// GPIO brings one input and one output, so 8000 make 16000 ports. Prints figures; not a test.
//
//   signaling_start_benchmark.exe [count ...]
//
// Each count is 0 to 100000; anything else is named on standard error and ends the program
// with 2 before anything is measured.

#include "SignalingImpl.h"
#include "TableLoader.h"
#include "TablesImpl.h"

#include "eventservice/EventService.h"
#include "gpio_standin/GPIOPlugin.h"
#include "messagelog/MessageLog.h"
#include "qiro/Text.h"
#include "qiro_test/FakePlugins.h"
#include "qiro_test/ServingPlugin.h"
#include "qiro_test/paths.h"
#include "qiro_tools/NumberArgument.h"
#include "status/StatusPlugin.h"
#include "virtualdesk_standin/VirtualDeskPlugin.h"
#include "xmlservice/XmlPlugin.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

// A log that drops every message, handed to the table loader.
class QuietLog final : public messagelog::MessageLog {
public:
    virtual ~QuietLog() = default;
    void log(const long&, const std::wstring&, const std::wstring&) override {}
};

// Reads the whole file as raw bytes. A file that cannot be opened yields an empty string.
std::string fileBytes(const std::wstring& path)
{
    std::ifstream in(std::filesystem::path(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string virtualsFile(int count)
{
    std::string text = "<Virtuals>\n";
    // Every entry is identical. A count of 0 gives just the empty root element.
    for (int i = 0; i < count; ++i) text += "  <Virtual><Type>Virtual</Type></Virtual>\n";
    return text + "</Virtuals>\n";
}

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// One start and stop of the plug-in's work; false when the installation could not be set up.
bool measure(int count)
{
    // Each measurement builds its own temporary installation from the program directory's model
    // and signalling files, so every count starts from the same files.
    const std::wstring demo = qiro_test::programDirectory();
    qiro_test::TemporaryDirectory installation;
    for (const wchar_t* file : {L"system\\status\\Model.xml", L"system\\signaling\\Signaling.xml"}) {
        installation.write(file, fileBytes(demo + L"\\" + file));
    }
    // The generated list sets the number of virtual GPIOs, and so the number of ports.
    installation.write(L"system\\gpio\\GPIOVirtuals.xml", virtualsFile(count));

    qiro_test::FakePlugins registry;
    // MainDirectory points the plug-ins at the temporary installation rather than the program
    // directory.
    registry.settings[L"MainDirectory"] = installation.path();
    xmlservice::XmlPlugin xml;
    status::StatusPlugin status;
    virtualdesk::VirtualDeskPlugin desk;
    gpio::GPIOPlugin gpio;
    QuietLog log;
    tables::TablesImpl tables;
    qiro_test::ServingPlugin<tables::Tables> tablesPlugin(L"Tables", &tables);
    eventservice::ManualClock clock;
    eventservice::EventService events(clock);
    qiro_test::ServingPlugin<events::Events> eventsPlugin(L"Events", &events);
    // The names under which services are looked up in the registry.
    registry.plugins = {{L"Xml", &xml},       {L"Status", &status},       {L"VirtualDesk", &desk},
                        {L"Tables", &tablesPlugin}, {L"Events", &eventsPlugin}, {L"GPIO", &gpio}};
    // The chain stops at the first failure. Tables come from the program directory's tables
    // folder, not from the temporary installation.
    if (!status.start(&registry) || !desk.start(&registry) || !gpio.start(&registry) ||
        !tables::loadTableFiles(*xml.getService(), log, tables::tablesFolder(demo), tables)) {
        std::printf("%6d virtuals: the installation could not be started\n", count);
        return false;
    }

    signaling::SignalingImpl signaling;
    // Only init and shutdown are timed. All of the setup above falls outside both figures.
    auto start = std::chrono::steady_clock::now();
    const bool started = signaling.init(&registry);
    const double startSeconds = secondsSince(start);
    start = std::chrono::steady_clock::now();
    signaling.shutdown();
    const double stopSeconds = secondsSince(start);
    std::printf("%6d virtuals (%6d ports): start %8.3f s, stop %8.3f s%s\n", count, 2 * count, startSeconds,
                stopSeconds, started ? "" : " (start failed)");
    // The flush puts each line out as soon as it is measured, before the next, longer count
    // starts.
    std::fflush(stdout);

    // Stopped in the reverse order of their start.
    gpio.stop();
    desk.stop();
    status.stop();
    return started;
}

} // namespace

int main(int argc, char** argv)
{
    // Keeps each accepted count within int for the cast below.
    constexpr long long maxCount = 100000;
    std::vector<int> counts;
    for (int i = 1; i < argc; ++i) {
        const std::wstring word = qiro::widen(argv[i]);
        const std::optional<long long> count =
            qiro_tools::ReadWholeNumber("signaling_start_benchmark", "a count of virtual GPIOs", word, 0, maxCount);
        // One bad argument ends the run before anything is measured.
        if (!count) return qiro_tools::usageExitCode;
        counts.push_back(static_cast<int>(*count));
    }
    // With no arguments, the three default sizes are used.
    if (counts.empty()) counts = {500, 2000, 8000};
    bool allStarted = true;
    try {
        // measure is called before the && so every count runs even after an earlier start failed.
        for (int count : counts) allStarted = measure(count) && allStarted;
    } catch (...) {
        std::printf("the benchmark failed with an exception\n");
        return 1;
    }
    return allStarted ? 0 : 1;
}
