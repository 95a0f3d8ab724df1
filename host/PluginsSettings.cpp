// The plug-in manager's settings, discovery and product information.

#include "AttributePath.h"
#include "ConsoleSettings.h"
#include "PluginCall.h"
#include "Plugins.h"
#include "SettingsFile.h"
#include "qiro/Model.h"

namespace host {

// Only references are kept: the environment and loader must outlive the registry, which uses the
// loader again in its destructor.
Plugins::Plugins(HostEnvironment& environment, ModuleLoader& loader) : environment_(environment), loader_(loader) {}

Plugins::~Plugins()
{
    // Each kept plug-in module and each extra module is returned to the loader.
    for (auto& [path, module] : modules_) {
        if (module != nullptr) loader_.free(module);
        module = nullptr;
    }
    for (ModuleHandle module : extraModules_) loader_.free(module);
}

void Plugins::setSetting(const std::wstring& key, const std::wstring& value) { settings_[key] = value; }

std::wstring Plugins::getSetting(const std::wstring& key)
{
    const auto found = settings_.find(key);
    // A key never set reads as an empty string, not as an error.
    return found == settings_.end() ? std::wstring() : found->second;
}

void Plugins::readSettingsFile(const std::wstring& path)
{
    const std::optional<std::string> contents = environment_.readFile(path);
    if (!contents) return;
    // The current values seed the reader, so keys the file does not name keep what an earlier file
    // or default gave. An unreadable file changes nothing.
    SettingsValues values{model_, platformVersion_, dspConfig_};
    readSettings(*contents, values);
    model_ = values.model;
    platformVersion_ = values.platformVersion;
    dspConfig_ = values.dspConfig;
}

void Plugins::init(const std::wstring& programFolder, unsigned long mainThreadId, const std::wstring& modelWord,
                   int startMode)
{
    setSetting(L"MainDirectory", programFolder);
    mainThreadId_ = mainThreadId;
    startMode_ = startMode;

    // Only one of the two Qiro.ini files is read. The one beside the program wins; the one on c:
    // serves only when the first is missing.
    const std::wstring besideProgram = programFolder + L"\\Qiro.ini";
    const std::wstring onSystemDrive = L"c:\\Qiro.ini";
    if (environment_.fileExists(besideProgram)) {
        readSettingsFile(besideProgram);
    } else if (environment_.fileExists(onSystemDrive)) {
        readSettingsFile(onSystemDrive);
    }
    // The model from the file is settled against modelWord before the data directory, which
    // depends on it, is chosen.
    model_ = settleModel(model_, modelWord);

    const bool embedded = environment_.isEmbeddedSystem();
    std::optional<std::wstring> appData;
    // The roaming application data folder is asked for only in start mode 2 on a system that is
    // not embedded; otherwise dataDirectoryFor gets no folder.
    if (startMode == 2 && !embedded) appData = environment_.roamingAppDataFolder();
    const std::wstring dataDirectory = dataDirectoryFor(startMode, embedded, appData, model_);
    setSetting(L"DataDirectory", dataDirectory);

    if (storesDspConfig(model_)) {
        const std::wstring stored = dataDirectory + L"QiroRW.ini";
        if (environment_.fileExists(stored)) readSettingsFile(stored);
        // When neither QiroRW.ini nor Qiro.ini named a DSP configuration, defaultDspConfig is
        // used.
        if (dspConfig_.empty()) dspConfig_ = defaultDspConfig;
    }
}

void Plugins::findPluginModules(const std::wstring& folder, const std::wstring& pattern)
{
    pluginFolder_ = folder;
    for (const std::wstring& name : environment_.listFolder(folder, pattern)) {
        const std::wstring path = folder + L"\\" + name;
        // Each listed file is loaded and a failed load is skipped. A module without the getPlugin
        // export is freed at once, so modules_ keeps only plug-in modules, keyed by full path.
        const ModuleHandle module = loader_.load(path);
        if (module == nullptr) continue;
        if (loader_.exportsGetPlugin(module)) {
            modules_[path] = module;
        } else {
            loader_.free(module);
        }
    }
}

qiro::ProductInfo Plugins::getProductInfo()
{
    const qiro::ModuleVersion version = environment_.programVersion();
    qiro::ProductInfo info;
    info.buildKind = qiro::BuildRelease;
    for (int i = 0; i < 4; ++i) {
        info.fileVersion[i] = static_cast<int>(version.fileVersion[i]);
        info.productVersion[i] = static_cast<int>(version.productVersion[i]);
    }
    info.specialBuild = version.specialBuild;
    info.privateBuild = version.privateBuild;
    // A settings text such as "5.2.1" gives {5, 2, 1, 0}.
    const std::array<int, 4> platform = parsePlatformVersion(platformVersion_);
    for (int i = 0; i < 4; ++i) info.platformVersion[i] = platform[static_cast<std::size_t>(i)];
    info.model = model_;
    info.dspConfig = dspConfig_;
    info.startMode = startMode_;
    return info;
}

void Plugins::writeDspConfig()
{
    // The file is replaced only once the new line is known: a missing "Status" or an unknown
    // selection leaves the stored configuration as it was.
    const std::wstring dataDirectory = getSetting(L"DataDirectory");
    if (!environment_.directoryExists(dataDirectory)) return;
    const std::optional<std::string> line = callPlugin(environment_, L"Status", L"getService", [&] {
        // The selection is looked up in the Status plug-in's service under System Information,
        // Core. dspConfigLine turns its long value into the line, or into nothing.
        qiro::Attribute* selection = findAttribute(qiro::getService<qiro::Item>(this, L"Status"),
                                                   {"System Information", "Core"}, "DSP Config Selection");
        return selection == nullptr ? std::nullopt : dspConfigLine(selection->getValueAsLong());
    });
    if (!line) return;
    std::wstring path = dataDirectory;
    // A missing trailing backslash is added, so a directory "Data" gives "Data\QiroRW.ini".
    if (!path.empty() && path.back() != L'\\') path += L'\\';
    environment_.replaceFile(path + L"QiroRW.ini", *line);
}

} // namespace host
