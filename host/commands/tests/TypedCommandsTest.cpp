#include "TypedCommands.h"

#include "HormMgr.h"

#include "eventservice/Clock.h"
#include "eventservice/EventService.h"
#include "model/ItemImpl.h"
#include "qiro_test/FakePlugins.h"
#include "qiro_test/ServingPlugin.h"

#include <gtest/gtest.h>


namespace host::commands {
namespace {

// The registry the commands see: plug-ins by name, the main directory, and what was loaded.
qiro_test::FakePlugins recordingRegistry()
{
    qiro_test::FakePlugins registry;
    // MainDirectory is the only setting the commands read; it sets the base for both plug-in
    // paths.
    registry.settings[L"MainDirectory"] = L"M:\\Qiro";
    return registry;
}

struct EventRecorder final : events::EventSink, events::StringEventSink {
    std::vector<std::wstring> fired;
    // The void* overload can record only whether its parameter was null, so the plain
    // MacroStopRecording event shows up as "(null)".
    void eventFired(void* parameter) override { fired.push_back(parameter == nullptr ? L"(null)" : L"?"); }
    void eventFired(const std::wstring& text) override { fired.push_back(text); }
};

struct ValueLog final : qiro::AttributeEventSink {
    std::vector<std::wstring> values;
    void attributeChanged(qiro::Attribute* attribute, qiro::Attribute*) override
    {
        // String-valued attributes are logged as text, and all others as their long value.
        values.push_back(attribute->getValueType() == model::valueTypeOf(std::wstring())
                             ? attribute->getValueAsString()
                             : std::to_wstring(attribute->getValueAsLong()));
    }
};

class Commands : public ::testing::Test {
protected:
    Commands()
    {
        tavlo_ = &root_.items().addItem("Tavlo").items().addItem("Enabled").addAttribute("Value", 0L);
        expert_ = &root_.items().addItem("Clipboard Library").items().addItem("ImportExport").addAttribute(
            "ExpertMode", std::wstring(L"false"));
        cursor_ = &root_.items().addItem("Gui").items().addItem("CursorVisible").addAttribute("Value", 0L);
        restart_ = &core_.addAttribute("RestartCore", 0L);
        // restartLog_ records each change of RestartCore, so a pulse shows as two entries.
        restart_->addEventSink(&restartLog_);
        eventService_.getStringEvents()->createEvent("MacroStartRecording")->addEventSink(&recorder_);
        eventService_.getStringEvents()->createEvent("MacroRun")->addEventSink(&recorder_);
        eventService_.getEvents()->createEvent("MacroStopRecording")->addEventSink(&recorder_);
        registry_.plugins = {{L"Status", &status_}, {L"Core", &core_plugin_}, {L"Events", &events_}};
    }

    void type(const std::wstring& keys)
    {
        for (const wchar_t key : keys) commands_.keyReleased(&registry_, static_cast<unsigned>(key));
    }

    CommandEnvironment environment()
    {
        // The lambdas capture this and read releaseFolder_ and existing_ at each call, so a test
        // that changes those members changes what the commands see from then on.
        return CommandEnvironment{
            [this](const std::wstring& path) { return path == releaseFolder_; },
            [this](const std::wstring& path) { return existing_.count(path) != 0; },
            [this](const std::wstring& application, const std::wstring& line) { started_.push_back(application + L" | " + line); },
            [] { return std::wstring(L"C:\\Windows\\system32"); },
            [] { return std::wstring(L"C:\\Windows"); },
            [this](const std::wstring& text) { debugLines_.push_back(text); },
            [this] { host_.push_back(L"dump"); },
            [this] { host_.push_back(L"broadcast start"); },
            [this] { host_.push_back(L"broadcast prepare"); },
            [this](unsigned event) { host_.push_back(L"power event " + std::to_wstring(event)); },
        };
    }

    model::ItemImpl root_{"Status"};
    model::ItemImpl core_{"Core"};
    model::AttributeImpl* tavlo_;
    model::AttributeImpl* expert_;
    model::AttributeImpl* cursor_;
    model::AttributeImpl* restart_;
    ValueLog restartLog_;
    eventservice::ManualClock clock_;
    eventservice::EventService eventService_{clock_};
    EventRecorder recorder_;
    qiro_test::ServingPlugin<qiro::Item> status_{L"Status", &root_};
    qiro_test::ServingPlugin<qiro::Item> core_plugin_{L"Core", &core_};
    qiro_test::ServingPlugin<events::Events> events_{L"Events", &eventService_};
    qiro_test::FakePlugins registry_ = recordingRegistry();
    std::wstring releaseFolder_ = L"M:\\Qiro\\bin_release";
    std::set<std::wstring> existing_;
    std::vector<std::wstring> started_, debugLines_, host_;
    // commands_ is declared last, and members are built in declaration order, so environment()
    // runs only after every member it captures exists.
    TypedCommands commands_{environment()};
};

TEST_F(Commands, DiagnosticPlugInsLoadOnceFromTheReleaseFolderOrBesideTheProgram)
{
    type(L"LOADVIEWERLOADVIEWER");
    EXPECT_EQ(registry_.loaded, std::vector<std::wstring>{L"M:\\Qiro\\bin_release\\QiroViewer.dll_"});
    // Clearing releaseFolder_ makes folderExists false, so LOADTESTING takes the .plugin_ path
    // beside MainDirectory. Typing it twice still loads it only once.
    releaseFolder_.clear();
    type(L"LOADTESTING");
    type(L"LOADTESTING");
    EXPECT_EQ(registry_.loaded, (std::vector<std::wstring>{L"M:\\Qiro\\bin_release\\QiroViewer.dll_",
                                                           L"M:\\Qiro\\QiroTestEnvironment.plugin_"}));
    EXPECT_EQ(debugLines_.size(), 4u); // one line per command run, loaded or not
}

TEST_F(Commands, QuitCodes)
{
    type(L"EXITQIRO");
    type(L"SHUTDOWN");
    type(L"LOADDLTEST");
    // The codes are recorded in typing order.
    EXPECT_EQ(registry_.quitCodes, (std::vector<int>{0, 2, 3}));
}

TEST_F(Commands, ProgramsStartByTheirFullPath)
{
    type(L"LOADCONSOLE");
    type(L"LOADEXPLORER");
    type(L"PROCESSEXPLORER");
    type(L"LOADDEBUGVIEW"); // not there: nothing
    type(L"EWFCOMMIT");     // no script: nothing
    // Once these files exist, the same two commands start their programs. Each expected entry is
    // the application, then " | ", then a command line that begins with the quoted application
    // path.
    existing_ = {L"c:\\Tools\\debugview\\dbgview.exe", L"c:\\commit.bat"};
    type(L"LOADDEBUGVIEW");
    type(L"EWFCOMMIT");
    EXPECT_EQ(started_, (std::vector<std::wstring>{
                            L"C:\\Windows\\system32\\cmd.exe | \"C:\\Windows\\system32\\cmd.exe\"",
                            L"C:\\Windows\\explorer.exe | \"C:\\Windows\\explorer.exe\"",
                            L"C:\\Windows\\system32\\procexp.exe | \"C:\\Windows\\system32\\procexp.exe\"",
                            L"c:\\Tools\\debugview\\dbgview.exe | \"c:\\Tools\\debugview\\dbgview.exe\"",
                            L"C:\\Windows\\system32\\cmd.exe | \"C:\\Windows\\system32\\cmd.exe\" /c c:\\commit.bat"}));
}

TEST_F(Commands, StatusAttributes)
{
    type(L"ENABLETAVLO");
    EXPECT_EQ(tavlo_->getValueAsLong(), 1);
    type(L"DISABLETAVLO");
    EXPECT_EQ(tavlo_->getValueAsLong(), 0);
    type(L"SHOWPRESETS");
    EXPECT_EQ(expert_->getValueAsString(), L"true");
    type(L"HIDEPRESETS");
    EXPECT_EQ(expert_->getValueAsString(), L"false");
    type(L"SHOWCURSOR");
    EXPECT_EQ(cursor_->getValueAsLong(), 1);
}

TEST_F(Commands, MediaDemoOnlyWithAnAudioPlayer)
{
    type(L"MEDIADEMO");
    EXPECT_FALSE(root_.items().contains("AudioPlayer"));
    // The AudioPlayer item and its PlayDemo attribute are added only after the first attempt, so
    // the second MEDIADEMO is the one that writes 1.
    model::AttributeImpl& demo = root_.items().addItem("AudioPlayer").items().addItem("PlayDemo").addAttribute("Value", 0L);
    type(L"MEDIADEMO");
    EXPECT_EQ(demo.getValueAsLong(), 1);
}

TEST_F(Commands, RestartCorePulsesTheAttribute)
{
    type(L"RESTARTCORE");
    // The pulse arrives as two changes, 1 then 0.
    EXPECT_EQ(restartLog_.values, (std::vector<std::wstring>{L"1", L"0"}));
}

TEST_F(Commands, MacroEvents)
{
    type(L"MACROSTART");
    type(L"MACROSTOP");
    type(L"MACRORUN");
    // The two string events fire with "Default" and the plain event with a null parameter, in the
    // order they were typed.
    EXPECT_EQ(recorder_.fired, (std::vector<std::wstring>{L"Default", L"(null)", L"Default"}));
}

TEST_F(Commands, SystemLogAndHibernation)
{
    type(L"DUMPLOG");
    type(L"STARTHIBERNATE");
    type(L"RESUMEHIBERNATE");
    type(L"PREPAREHIBERNATE");
    // RESUMEHIBERNATE passes host::power::resumeAutomatic, which is recorded here as 18.
    EXPECT_EQ(host_, (std::vector<std::wstring>{L"dump", L"broadcast start", L"power event 18", L"broadcast prepare"}));
}

TEST_F(Commands, MissingServicesItemsAndEventsDoNothing)
{
    qiro_test::FakePlugins empty = recordingRegistry();
    // Rows 6 to 8 are ExitQiro, Shutdown and LoadDlTest; every other command runs against a
    // registry that serves no plug-ins.
    for (std::size_t row = 0; row < commandWords.size(); ++row)
        if (row < 6 || row > 8) commands_.run(static_cast<Command>(row), &empty); // not the quits
    EXPECT_TRUE(empty.quitCodes.empty());
    model::ItemImpl bareRoot("Status");
    model::ItemImpl bareCore("Core");
    eventservice::EventService bareEvents(clock_);
    qiro_test::ServingPlugin<qiro::Item> bareStatus(L"Status", &bareRoot);
    qiro_test::ServingPlugin<qiro::Item> bareCorePlugin(L"Core", &bareCore);
    qiro_test::ServingPlugin<events::Events> bareEventsPlugin(L"Events", &bareEvents);
    // In the second round the services exist, but their item model and event service are empty.
    empty.plugins = {{L"Status", &bareStatus}, {L"Core", &bareCorePlugin}, {L"Events", &bareEventsPlugin}};
    for (const Command command : {Command::EnableTavlo, Command::ShowPresets, Command::ShowCursor, Command::MediaDemo,
                                  Command::RestartCore, Command::MacroStart, Command::MacroStop, Command::MacroRun})
        commands_.run(command, &empty);
    // Nothing may be created: the Status root still has no items, and Core still has no
    // attributes.
    EXPECT_EQ(bareRoot.items().getCount(), 0u);
    EXPECT_EQ(bareCore.getAttributes()->getCount(), 0u);
}

} // namespace
} // namespace host::commands
