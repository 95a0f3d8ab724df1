/*
 * Builds the status tree from the model file below the main directory each time start runs,
 * dropping any earlier root first. Any exception from loading becomes a false return, with the
 * reason written to the debugger output and, when a MessageLog service is found, to the message
 * log at level 2.
 */
#include "status/StatusPlugin.h"

#include "messagelog/MessageLog.h"
#include "model/ModelFile.h"

#include "qiro/Text.h"

namespace status {

namespace {

void reportFailure(qiro::Plugins* plugins, const std::wstring& text)
{
    qiro::debugOutput(L"Status: " + text);
    try {
        // A throwing log must not escape start, so its failure only reaches the debugger output.
        if (auto* log = qiro::getService<messagelog::MessageLog>(plugins, L"MessageLog")) log->log(2, L"Status", text);
    } catch (...) {
        qiro::debugOutput(L"Status: the message log refused the report");
    }
}

} // namespace

std::wstring modelFilePath(const std::wstring& mainDirectory)
{
    std::wstring folder = mainDirectory;
    while (!folder.empty() && (folder.back() == L'\\' || folder.back() == L'/')) folder.pop_back();
    return folder + L"\\system\\status\\Model.xml";
}

qiro::PluginInfo StatusPlugin::getInfo()
{
    // The message log, when there is one, hears why a model could not be loaded.
    qiro::PluginInfo info;
    info.dependencies.insert(qiro::DependencyEntry(L"MessageLog", qiro::DependencyWeak));
    return info;
}

bool StatusPlugin::start(qiro::Plugins* plugins)
{
    root_.reset();
    try {
        root_ = model::loadModelFile(modelFilePath(plugins->getSetting(L"MainDirectory")), "Status");
        return true;
    } catch (const model::ModelFileError& error) {
        reportFailure(plugins, error.message());
    } catch (const std::exception& error) {
        reportFailure(plugins, L"The model could not be built (" + qiro::widen(error.what()) + L")");
    } catch (...) {
        reportFailure(plugins, L"The model could not be built");
    }
    return false;
}

} // namespace status
