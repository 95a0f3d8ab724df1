/*
 * Loads one port kind's signalling functions from Signaling.xml into a map keyed by function name,
 * then fetches the kind's functions, polarity and edge tables. Every query first turns a port's
 * Function value into a name through the functions table and looks that name up in the map. An
 * unknown name makes the queries return null, false, empty text or the unchanged parameter. The
 * table pointers are set only at the end of the constructor, so queries rely on a finished
 * construction.
 */
#include "SignalingDefinition.h"

#include "FunctionRules.h"
#include "SignalingFunction.h"

#include "qiro/Exception.h"
#include "qiro/FileRejection.h"
#include "qiro/Plugin.h"
#include "qiro/PluginLibrary.h"
#include "qiro/Text.h"
#include "tables/Tables.h"
#include "xml/Xml.h"

namespace signaling {

std::wstring signalingFilePath(const std::wstring& mainDirectory)
{
    // Plain concatenation: a main directory "X" gives "X\system\signaling\Signaling.xml", and one
    // ending in a backslash gives a doubled separator.
    return mainDirectory + L"\\system\\signaling\\Signaling.xml";
}

namespace {

// "GPI function 'Talkback'", or "GPI Function element 3" while the name is not known.
std::wstring functionPlace(const std::string& kind, const std::string& name, unsigned index)
{
    // The name is empty until the Name element has been read, so a failure while reading Type or
    // Name falls to the numbered form; the zero-based loop index is shown one-based.
    if (!name.empty()) return qiro::widen(kind) + L" function '" + qiro::widen(name) + L"'";
    return qiro::widen(kind) + L" Function element " + std::to_wstring(index + 1);
}

} // namespace

SignalingDefinition::SignalingDefinition(qiro::Plugins& registry, xml::Xml& xmlService, tables::Tables& tablesService,
                                         const std::string& kind)
{
    // What the file lacks leaves the constructor naming the file and the function being read.
    const std::wstring path = signalingFilePath(registry.getSetting(L"MainDirectory"));
    std::unique_ptr<xml::Document> document = xmlService.createDocument();
    std::unique_ptr<xml::NodeList> list;
    // Loading and walking down to the Function list share one catch, so a failure there names only
    // the file, not a function.
    try {
        document->load(path);
        std::unique_ptr<xml::Node> root = document->getRootNode(L"Signaling");
        list = root->getNode(kind)->getNode("Functions")->getNodes("Function");
    } catch (...) {
        qiro::rethrowNamingPlace(path);
    }
    for (unsigned i = 0; i < list->getCount(); ++i) {
        // Declared outside the try so the catch can still name the function whose later reading
        // failed.
        std::string name;
        try {
            std::unique_ptr<xml::Node> node = list->getNode(i);
            const std::string type = node->getNode("Type")->getValueAsString();
            name = node->getNode("Name")->getValueAsString();
            std::unique_ptr<SignalingFunction> function;
            if (type == "Long") {
                function = std::make_unique<SignalingFunctionLong>(registry, *node, tablesService);
            } else if (type == "Double") {
                function = std::make_unique<SignalingFunctionDouble>(registry, *node, tablesService);
            } else {
                // A Type other than "Long" or "Double" adds no entry, and ports selecting that
                // name behave as with an unknown function.
                continue;
            }
            // A repeated Name replaces the earlier entry, destroying the function read before it.
            functions_[name] = std::move(function);
        } catch (...) {
            qiro::rethrowNamingPlace(path, functionPlace(kind, name, i));
        }
    }
    // Fetched after every function was read and outside the try, so a missing table is not
    // reported against the file; for "GPI" the table is "GPIFunctions".
    functionsTable_ = tablesService.getTable(kind + "Functions");
    polarityTable_ = tablesService.getTable("GPIOPolarity");
    edgeTable_ = tablesService.getTable("GPIOEdge");
}

SignalingDefinition::~SignalingDefinition() = default;

SignalingFunction* SignalingDefinition::find(long function)
{
    // The map key is the exact text, so a case or spelling difference between the table and the
    // file's Name finds nothing.
    const auto found = functions_.find(functionsTable_->getStringValue(function));
    return found == functions_.end() ? nullptr : found->second.get();
}

qiro::Attribute* SignalingDefinition::resolveTarget(long function, long parameter)
{
    SignalingFunction* found = find(function);
    if (found == nullptr) return nullptr;
    // A function whose path names a plug-in that is not running, or a model that refuses the
    // search, leaves the port without a target instead of failing the notification that asked.
    try {
        // Only these two qiro exception types are caught; any other passes on to the caller. The
        // more specific one is caught first so the component where the search stopped can be
        // reported.
        return found->resolveTarget(parameter);
    } catch (const qiro::InvalidSearchString& invalid) {
        qiro::debugOutput(L"Signaling: no target, the search stops at '" + qiro::widen(invalid.component) + L"'");
    } catch (const qiro::Exception& failure) {
        qiro::debugOutput(L"Signaling: no target: " + failure.getMessage());
    }
    return nullptr;
}

bool SignalingDefinition::getState(long function, qiro::Attribute* target)
{
    SignalingFunction* found = find(function);
    // The short-circuit keeps a null target from reaching the function's getState, which takes a
    // reference.
    return found != nullptr && target != nullptr && found->getState(*target);
}

void SignalingDefinition::execute(long function, qiro::Attribute* target, bool on)
{
    SignalingFunction* found = find(function);
    if (found != nullptr && target != nullptr) found->execute(*target, on);
}

long SignalingDefinition::clampParameter(long function, long parameter)
{
    SignalingFunction* found = find(function);
    if (found == nullptr) return parameter;
    tables::Table& table = found->parameterTable();
    // The function's own parameter table gives the bounds, so a function change also changes the
    // allowed range.
    return clampToRange(parameter, table.getMinIndex(), table.getMaxIndex());
}

std::string SignalingDefinition::getParameterText(long function, long parameter)
{
    SignalingFunction* found = find(function);
    return found == nullptr ? std::string() : found->parameterTable().getStringValue(parameter);
}

std::string SignalingDefinition::getFunctionText(long function) { return functionsTable_->getStringValue(function); }

std::string SignalingDefinition::getPolarityText(long edge, long polarity)
{
    // The polarity table is consulted only for edge 2; any other edge yields empty text.
    return edge == 2 ? polarityTable_->getStringValue(polarity) : std::string();
}

std::string SignalingDefinition::getEdgeText(long edge) { return edgeTable_->getStringValue(edge); }

} // namespace signaling
