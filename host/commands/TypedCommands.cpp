/*
 * Carries out the typed maintenance commands. keyReleased feeds each key to the CommandDetector
 * and passes a recognised Command to run. run writes a debugger line, then dispatches: it loads a
 * diagnostic plug-in once, starts a program through the environment, asks the registry to quit
 * with a code, sets a Status attribute, fires a macro event or calls a host hook. Services, items
 * and events are fetched from the registry at the moment a command runs.
 */
#include "TypedCommands.h"

#include "AttributePath.h"
#include "HormMgr.h"

#include "events/Events.h"
#include "qiro/Model.h"
#include "qiro/Plugin.h"

namespace host::commands {

namespace {

qiro::Item* statusRoot(qiro::Plugins* registry) { return qiro::getService<qiro::Item>(registry, L"Status"); }

// Sets the value only when findAttribute returns an attribute for the item path under the Status
// root; the Tavlo, Gui and AudioPlayer commands use this form.
void setStatusLong(qiro::Plugins* registry, const std::vector<std::string>& items, const char* attribute, long value)
{
    if (qiro::Attribute* found = findAttribute(statusRoot(registry), items, attribute)) found->setValue(value);
}

void setStatusText(qiro::Plugins* registry, const std::vector<std::string>& items, const char* attribute,
                   const std::wstring& value)
{
    if (qiro::Attribute* found = findAttribute(statusRoot(registry), items, attribute)) found->setValue(value);
}

// A null result at any lookup step stops the chain, so a missing Events service, collection or
// event fires nothing. String events always fire with the text "Default".
void fireStringEvent(qiro::Plugins* registry, const char* name)
{
    events::Events* events = qiro::getService<events::Events>(registry, L"Events");
    events::StringEventCollection* collection = events == nullptr ? nullptr : events->getStringEvents();
    events::StringEvent* event = collection == nullptr ? nullptr : collection->get(name);
    if (event != nullptr) event->fire(L"Default");
}

// Plain events fire with a null parameter, which the unit test's recorder logs as "(null)".
void fireEvent(qiro::Plugins* registry, const char* name)
{
    events::Events* events = qiro::getService<events::Events>(registry, L"Events");
    events::EventCollection* collection = events == nullptr ? nullptr : events->getEvents();
    events::Event* event = collection == nullptr ? nullptr : collection->get(name);
    if (event != nullptr) event->fire(nullptr);
}

void restartCore(qiro::Plugins* registry)
{
    qiro::Item* core = qiro::getService<qiro::Item>(registry, L"Core");
    qiro::DynamicCollection<qiro::Attribute>* attributes = core == nullptr ? nullptr : core->getAttributes();
    // Only a Core item that already has a RestartCore attribute is touched.
    if (attributes == nullptr || !attributes->contains("RestartCore")) return;
    if (qiro::Attribute* restart = attributes->get("RestartCore")) {
        // Writing 1 and then 0 pulses the attribute: listeners see both changes, and it ends at 0
        // again.
        restart->setValue(1L);
        restart->setValue(0L);
    }
}

void mediaDemo(qiro::Plugins* registry)
{
    qiro::Item* root = statusRoot(registry);
    qiro::ItemCollection* items = root == nullptr ? nullptr : root->getItems();
    // The demo starts only when the Status root already lists an AudioPlayer item; it then sets
    // AudioPlayer/PlayDemo Value to 1.
    if (items == nullptr || !items->contains("AudioPlayer")) return;
    setStatusLong(registry, {"AudioPlayer", "PlayDemo"}, "Value", 1);
}

} // namespace

TypedCommands::TypedCommands(CommandEnvironment environment) : environment_(std::move(environment)) {}

void TypedCommands::keyReleased(qiro::Plugins* registry, unsigned virtualKey)
{
    const Command command = detector_.keyReleased(virtualKey);
    if (command != Command::None) run(command, registry);
}

void TypedCommands::loadDiagnosticPlugin(qiro::Plugins* registry, const std::wstring& name, bool& loaded)
{
    // A null registry returns before the flag is set, so a later call with a registry can still
    // load the plug-in.
    if (loaded || registry == nullptr) return;
    // The flag is set before loadPlugin is called, so a second LOADVIEWER never loads again, and
    // neither does a call after a failed load. Each plug-in has its own flag member.
    loaded = true;
    const std::wstring main = registry->getSetting(L"MainDirectory");
    const std::wstring releaseFolder = main + L"\\bin_release";
    // With MainDirectory M:\Qiro and an existing bin_release folder, this gives
    // M:\Qiro\bin_release\QiroViewer.dll_. Without that folder it gives
    // M:\Qiro\QiroTestEnvironment.plugin_.
    registry->loadPlugin(environment_.folderExists(releaseFolder) ? releaseFolder + L"\\" + name + L".dll_"
                                                                 : main + L"\\" + name + L".plugin_");
}

void TypedCommands::start(const std::wstring& application, const std::wstring& arguments)
{
    // The quoted application path is the command line's first token, followed by a space and the
    // arguments if there are any. For cmd.exe with "/c c:\commit.bat" this gives
    // "\"C:\Windows\system32\cmd.exe\" /c c:\commit.bat".
    environment_.runProgram(application, L"\"" + application + L"\"" + (arguments.empty() ? L"" : L" " + arguments));
}

void TypedCommands::run(Command command, qiro::Plugins* registry)
{
    const std::size_t row = static_cast<std::size_t>(command);
    // Command::None casts to 24, one past the 24-entry table, so it returns here without a
    // debugger line.
    if (row >= commandWords.size()) return;
    // The line is written before the switch, so a command is logged even when its handler then
    // finds nothing to do.
    environment_.debugOutput(std::wstring(L"Typed command ") + commandWords[row]);
    switch (command) {
    case Command::LoadTesting: loadDiagnosticPlugin(registry, L"QiroTestEnvironment", testingLoaded_); break;
    case Command::LoadViewer: loadDiagnosticPlugin(registry, L"QiroViewer", viewerLoaded_); break;
    case Command::LoadExplorer: start(environment_.windowsFolder() + L"\\explorer.exe", L""); break;
    case Command::LoadConsole: start(environment_.systemFolder() + L"\\cmd.exe", L""); break;
    case Command::LoadDebugView:
        // DebugView and the commit script start only when their fixed file exists.
        if (environment_.fileExists(L"c:\\Tools\\debugview\\dbgview.exe")) start(L"c:\\Tools\\debugview\\dbgview.exe", L"");
        break;
    case Command::EwfCommit:
        if (environment_.fileExists(L"c:\\commit.bat")) start(environment_.systemFolder() + L"\\cmd.exe", L"/c c:\\commit.bat");
        break;
    case Command::ExitQiro:
        // The three quit commands pass the codes 0, 2 and 3; the end-to-end test expects SHUTDOWN
        // to end the program with 2.
        if (registry != nullptr) registry->quit(0);
        break;
    case Command::Shutdown:
        if (registry != nullptr) registry->quit(2);
        break;
    case Command::LoadDlTest:
        if (registry != nullptr) registry->quit(3);
        break;
    case Command::ProcessExplorer: start(environment_.systemFolder() + L"\\procexp.exe", L""); break;
    case Command::EnableTavlo: setStatusLong(registry, {"Tavlo", "Enabled"}, "Value", 1); break;
    case Command::DisableTavlo: setStatusLong(registry, {"Tavlo", "Enabled"}, "Value", 0); break;
    case Command::MacroStart: fireStringEvent(registry, "MacroStartRecording"); break;
    case Command::MacroStop: fireEvent(registry, "MacroStopRecording"); break;
    case Command::MacroRun: fireStringEvent(registry, "MacroRun"); break;
    case Command::ShowPresets: setStatusText(registry, {"Clipboard Library", "ImportExport"}, "ExpertMode", L"true"); break;
    case Command::HidePresets: setStatusText(registry, {"Clipboard Library", "ImportExport"}, "ExpertMode", L"false"); break;
    case Command::DumpLog: environment_.writeSystemLogDump(); break;
    case Command::RestartCore: restartCore(registry); break;
    case Command::MediaDemo: mediaDemo(registry); break;
    case Command::StartHibernate: environment_.broadcastStart(); break;
    // The resume command passes host::power::resumeAutomatic to the power event hook.
    case Command::ResumeHibernate: environment_.powerEvent(host::power::resumeAutomatic); break;
    case Command::PrepareHibernate: environment_.broadcastPrepare(); break;
    case Command::ShowCursor: setStatusLong(registry, {"Gui", "CursorVisible"}, "Value", 1); break;
    case Command::None: break;
    }
}

} // namespace host::commands
