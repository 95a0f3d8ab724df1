#pragma once

// The signalling functions of one port kind ("GPI" or "GPO"), read from Signaling.xml, and the
// answers the ports need: target, state, switching, parameter range and display texts. A port's
// Function value selects the function whose name is that value's text in the kind's functions
// table (GPIFunctions, GPOFunctions).

#include <map>
#include <memory>
#include <string>

namespace qiro {
class Attribute;
class Plugins;
} // namespace qiro
namespace tables {
class Table;
class Tables;
} // namespace tables
namespace xml {
class Xml;
}

namespace signaling {

class SignalingFunction;

// <mainDirectory>\system\signaling\Signaling.xml
std::wstring signalingFilePath(const std::wstring& mainDirectory);

class SignalingDefinition {
public:
    // Reads the kind's functions and fetches its tables. Exceptions of the XML and tables
    // services (a missing file, element or table) pass on; those met while reading the file
    // name it and the function being read.
    SignalingDefinition(qiro::Plugins& registry, xml::Xml& xmlService, tables::Tables& tablesService, const std::string& kind);
    virtual ~SignalingDefinition();
    SignalingDefinition(const SignalingDefinition&) = delete;
    SignalingDefinition& operator=(const SignalingDefinition&) = delete;

    // The target attribute, null when the function is unknown, the search finds nothing, or the
    // search cannot be routed (its plug-in is not started) or fails.
    qiro::Attribute* resolveTarget(long function, long parameter);
    // False for an unknown function or no target.
    bool getState(long function, qiro::Attribute* target);
    // Nothing for an unknown function or no target.
    void execute(long function, qiro::Attribute* target, bool on);
    // The parameter limited to the function's parameter table; unchanged for an unknown function.
    long clampParameter(long function, long parameter);
    // Empty for an unknown function.
    std::string getParameterText(long function, long parameter);
    std::string getFunctionText(long function);
    // Empty unless the edge is 2 (the port follows the level).
    std::string getPolarityText(long edge, long polarity);
    std::string getEdgeText(long edge);

    std::size_t functionCount() const { return functions_.size(); }

private:
    SignalingFunction* find(long function);

    std::map<std::string, std::unique_ptr<SignalingFunction>> functions_;
    tables::Table* functionsTable_ = nullptr;
    tables::Table* polarityTable_ = nullptr;
    tables::Table* edgeTable_ = nullptr;
};

class GPIDefinition final : public SignalingDefinition {
public:
    GPIDefinition(qiro::Plugins& registry, xml::Xml& xmlService, tables::Tables& tablesService)
        : SignalingDefinition(registry, xmlService, tablesService, "GPI")
    {
    }
};

class GPODefinition final : public SignalingDefinition {
public:
    GPODefinition(qiro::Plugins& registry, xml::Xml& xmlService, tables::Tables& tablesService)
        : SignalingDefinition(registry, xmlService, tablesService, "GPO")
    {
    }
};

} // namespace signaling
