#pragma once

// One configured signalling function: a search path naming its target attribute (with the
// parameter's text in place of "%Parameter%"), the parameter table, and the values that mean
// on and off at the target.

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
class Node;
}

namespace signaling {

class SignalingFunction {
public:
    // Reads Path and ParameterTable of the Function element and fetches the table.
    SignalingFunction(qiro::Plugins& registry, xml::Node& function, tables::Tables& tables);
    virtual ~SignalingFunction() = default;
    SignalingFunction(const SignalingFunction&) = delete;
    SignalingFunction& operator=(const SignalingFunction&) = delete;

    // Both take a target that is not null.
    virtual bool getState(qiro::Attribute& target) = 0;
    virtual void execute(qiro::Attribute& target, bool on) = 0;

    // The first attribute the path names for this parameter, null when none. Exceptions of the
    // search (a path naming a plug-in that is not started) pass on.
    qiro::Attribute* resolveTarget(long parameter);

    tables::Table& parameterTable() { return *parameterTable_; }

private:
    qiro::Plugins& registry_;
    std::string path_;
    tables::Table* parameterTable_;
};

class SignalingFunctionLong final : public SignalingFunction {
public:
    SignalingFunctionLong(qiro::Plugins& registry, xml::Node& function, tables::Tables& tables);
    bool getState(qiro::Attribute& target) override;
    void execute(qiro::Attribute& target, bool on) override;

private:
    long onValue_;
    long offValue_;
};

class SignalingFunctionDouble final : public SignalingFunction {
public:
    SignalingFunctionDouble(qiro::Plugins& registry, xml::Node& function, tables::Tables& tables);
    bool getState(qiro::Attribute& target) override;
    void execute(qiro::Attribute& target, bool on) override;

private:
    double onValue_;
    double offValue_;
};

} // namespace signaling
