/*
 * Builds one signalling function from its Function element: the base reads Path and the parameter
 * table, while the Long and Double variants read OnValue and OffValue in their own type.
 * resolveTarget puts the parameter's table text into the path and lets the plug-in registry run
 * the search. getState compares the target's value with the on/off pair, and execute writes one of
 * the two.
 */
#include "SignalingFunction.h"

#include "FunctionRules.h"

#include "qiro/Model.h"
#include "qiro/Plugin.h"
#include "qiro/SearchImpl.h"
#include "tables/Tables.h"
#include "xml/Xml.h"

namespace signaling {

namespace {

tables::Table* parameterTableOf(xml::Node& function, tables::Tables& tables)
{
    // The ParameterTable element's text is taken as the name of a table held by the tables
    // service.
    return tables.getTable(function.getNode("ParameterTable")->getValueAsString());
}

} // namespace

SignalingFunction::SignalingFunction(qiro::Plugins& registry, xml::Node& function, tables::Tables& tables)
    : registry_(registry),
      path_(function.getNode("Path")->getValueAsString()),
      parameterTable_(parameterTableOf(function, tables))
{
}

qiro::Attribute* SignalingFunction::resolveTarget(long parameter)
{
    // The parameter index is first turned into its table text, which is what goes into the path.
    qiro::SearchImpl search(pathWithParameter(path_, parameterTable_->getStringValue(parameter)));
    registry_.findAttributes(&search);
    const std::vector<void*> results = search.getResults();
    // Results come back untyped; only the first is used, and an empty result means no target.
    return results.empty() ? nullptr : static_cast<qiro::Attribute*>(results.front());
}

SignalingFunctionLong::SignalingFunctionLong(qiro::Plugins& registry, xml::Node& function, tables::Tables& tables)
    : SignalingFunction(registry, function, tables),
      onValue_(function.getNode("OnValue")->getValueAsLong()),
      offValue_(function.getNode("OffValue")->getValueAsLong())
{
}

bool SignalingFunctionLong::getState(qiro::Attribute& target)
{
    return isOn(target.getValueAsLong(), onValue_, offValue_);
}

// The on/off values stay long, so the target is written with a long.
void SignalingFunctionLong::execute(qiro::Attribute& target, bool on) { target.setValue(on ? onValue_ : offValue_); }

SignalingFunctionDouble::SignalingFunctionDouble(qiro::Plugins& registry, xml::Node& function, tables::Tables& tables)
    : SignalingFunction(registry, function, tables),
      onValue_(function.getNode("OnValue")->getValueAsDouble()),
      offValue_(function.getNode("OffValue")->getValueAsDouble())
{
}

bool SignalingFunctionDouble::getState(qiro::Attribute& target)
{
    return isOn(target.getValueAsDouble(), onValue_, offValue_);
}

// Written as a double, matching the type read from the file.
void SignalingFunctionDouble::execute(qiro::Attribute& target, bool on)
{
    target.setValue(on ? onValue_ : offValue_);
}

} // namespace signaling
