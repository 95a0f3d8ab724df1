/*
 * Keeps the ports of one kind and location in a name-ordered map and mirrors them into column
 * attributes of the status list item, one vector per column with one row per port. Ports report
 * changes through the sink callbacks, which republish one column and, for text columns, the
 * selected row's text; construction, insertion, removal and destruction go through rebuild, which
 * republishes everything. Counted holds turn every publish request into one owed rebuild. The
 * selection, the desk menu and the Up/Down buttons come in through attributeChanged, which fills
 * the control logic's edit area from the selected row, and that logic's edits come back through
 * the Edited methods to the port whose pin the published Pin column shows at the selected row.
 * GPIs and GPOs attach their logic after the base constructor and detach it before the base
 * destructor.
 */
#include "SignalingPorts.h"

#include "FailureReport.h"
#include "ModelLookup.h"
#include "SignalingControlLogic.h"
#include "SignalingPort.h"

#include "qiro/Exception.h"
#include "qiro/Text.h"
#include "virtualdesk/VirtualDesk.h"

#include <climits>
#include <vector>

namespace signaling {

namespace {

// A missing desk collection and a missing desk end in the same NotFound exception, so a
// constructor binding through it fails instead of holding a null reference.
qiro::Item& controlbay(virtualdesk::VirtualDesk& virtualDesk)
{
    qiro::ItemCollection* desks = virtualDesk.getDesks();
    qiro::Item* desk = desks != nullptr ? desks->get("Controlbay 1") : nullptr;
    if (desk == nullptr) throw qiro::NotFoundExceptionImpl("Desk 'Controlbay 1' not found");
    return *desk;
}

// Path GPIO\<kind> <location>: for kind "GPO" and location "Stagebox" the list item is "GPO
// Stagebox" below "GPIO".
qiro::Item& listItem(qiro::Item& statusRoot, const std::string& kind, const std::string& location)
{
    return childItem(childItem(statusRoot, "GPIO"), kind + " " + location);
}

// The "Value" attribute of the desk child named, for example, "GPI Local I/O Up".
qiro::Attribute& button(virtualdesk::VirtualDesk& virtualDesk, const std::string& name)
{
    return attributeOf(childItem(controlbay(virtualDesk), name), "Value");
}

// A row past the column's end reads as T(): 0 for a number column, an empty string for a text
// column, so a column shorter than the selection yields blanks rather than an out-of-range read.
template <class T>
T entryAt(const std::vector<T>& column, unsigned long row)
{
    return row < column.size() ? column[row] : T();
}

} // namespace

// Every reference member is bound here in declaration order; a lookup that throws does so before
// the body, so no sink is registered yet. controlLogic_ is still null, so the body's rebuild
// publishes the columns but writes nothing into an edit area.
SignalingPorts::SignalingPorts(qiro::Item& statusRoot, virtualdesk::VirtualDesk& virtualDesk, events::Events& events,
                               events::Event& timeoutEvent, SignalingDefinition& definition, const std::string& kind,
                               const std::string& location)
    : AutoScroll(events),
      timeoutEvent_(timeoutEvent),
      definition_(definition),
      statusRoot_(statusRoot),
      virtualDesk_(virtualDesk),
      onOffColumn_(attributeOf(listItem(statusRoot, kind, location), "On/Off")),
      functionColumn_(attributeOf(listItem(statusRoot, kind, location), "Function")),
      parameterColumn_(attributeOf(listItem(statusRoot, kind, location), "Parameter")),
      polarityColumn_(attributeOf(listItem(statusRoot, kind, location), "Polarity")),
      timeColumn_(attributeOf(listItem(statusRoot, kind, location), "Time")),
      edgeColumn_(attributeOf(listItem(statusRoot, kind, location), "Edge")),
      pinColumn_(attributeOf(listItem(statusRoot, kind, location), "Pin")),
      statusColumn_(attributeOf(listItem(statusRoot, kind, location), "Status")),
      currentSelection_(attributeOf(listItem(statusRoot, kind, location), "CurrentSelection")),
      currentMenu_(attributeOf(controlbay(virtualDesk), "CurrentMenuGPIOScreen")),
      upButton_(button(virtualDesk, kind + " " + location + " Up")),
      downButton_(button(virtualDesk, kind + " " + location + " Down")),
      location_(location)
{
    for (qiro::Attribute* watched : {&currentSelection_, &currentMenu_, &upButton_, &downButton_}) {
        watched->addEventSink(this);
    }
    // The destructor never runs for a constructor that throws, so the catch removes the four sinks
    // itself; otherwise the attributes would keep pointers to an object that never finished
    // construction.
    try {
        rebuild();
    } catch (...) {
        for (qiro::Attribute* watched : {&currentSelection_, &currentMenu_, &upButton_, &downButton_}) {
            watched->removeEventSink(this);
        }
        throw;
    }
}

// Sinks come off first so the clamp inside the final rebuild cannot call back into
// attributeChanged, and ports are told they have no list before they are destroyed. The final
// rebuild publishes empty columns; GPIs and GPOs have already detached their logic by now, so it
// touches no edit area. It runs through guarded under the list's label.
SignalingPorts::~SignalingPorts()
{
    for (qiro::Attribute* watched : {&upButton_, &downButton_, &currentSelection_, &currentMenu_}) {
        watched->removeEventSink(this);
    }
    for (auto& [name, port] : ports_) port->setList(nullptr);
    ports_.clear();
    guarded(L"list " + qiro::widen(location_), [this] { rebuild(); });
}

// Takes ownership and registers the list as the logic's sink, so edit-area changes arrive in the
// Edited methods; logic must not be null.
void SignalingPorts::attachControlLogic(std::unique_ptr<SignalingControlLogic> logic)
{
    controlLogic_ = std::move(logic);
    controlLogic_->addSink(this);
}

void SignalingPorts::detachControlLogic()
{
    // Does nothing when no logic is attached; the sink is removed before the logic is destroyed.
    if (!controlLogic_) return;
    controlLogic_->removeSink(this);
    controlLogic_.reset();
}

// Exact-name lookup, nullptr for an unknown name; copySelectedRow and editedPort use it to map a
// Pin text back to its port.
SignalingPort* SignalingPorts::port(const std::string& name) const
{
    const auto found = ports_.find(name);
    return found == ports_.end() ? nullptr : found->second.get();
}

void SignalingPorts::insertPort(const std::string& name, std::unique_ptr<SignalingPort> added)
{
    // The new port learns its list before it is stored. A duplicate name detaches the old port
    // before destroying it, so it cannot notify the list while going away; the rebuild is only
    // owed while publishing is held.
    added->setList(this);
    std::unique_ptr<SignalingPort>& slot = ports_[name];
    std::unique_ptr<SignalingPort> replaced = std::move(slot);
    slot = std::move(added);
    if (replaced) replaced->setList(nullptr);
    replaced.reset();
    rebuild();
}

void SignalingPorts::removePort(const std::string& name)
{
    // An unknown name changes nothing but still rebuilds or owes a rebuild; the removed port is
    // detached after leaving the map and destroyed at the end of the block.
    const auto found = ports_.find(name);
    if (found != ports_.end()) {
        std::unique_ptr<SignalingPort> removed = std::move(found->second);
        ports_.erase(found);
        removed->setList(nullptr);
    }
    rebuild();
}

// Columns -----------------------------------------------------------------------------------

void SignalingPorts::publishNumbers(qiro::Attribute& column, PortNumber number)
{
    // Rows follow the map's string order of names: ports "GPI 10" and "GPI 2" put "GPI 10" in row
    // 0. Every column uses this order, which lets the Pin column name the port of any row.
    std::vector<long> values;
    values.reserve(ports_.size());
    for (const auto& [name, port] : ports_) values.push_back((port.get()->*number)());
    column.setValue(values);
}

void SignalingPorts::publishTexts(qiro::Attribute& column, PortText text)
{
    // Same row order as publishNumbers, each text widened for the attribute.
    std::vector<std::wstring> values;
    values.reserve(ports_.size());
    for (const auto& [name, port] : ports_) values.push_back(qiro::widen((port.get()->*text)()));
    column.setValue(values);
}

void SignalingPorts::showSelectedText(PortText text, ShowText show)
{
    // The clamp runs every time, even when nothing is shown, so each text refresh also corrects
    // the stored selection. Only the shown list with a logic writes the edit area; an empty list
    // has no port at the row and shows nothing.
    const unsigned long row = clampSelection();
    if (!controlLogic_ || !onScreen()) return;
    if (SignalingPort* selected = portAt(row)) (controlLogic_.get()->*show)((selected->*text)());
}

// Holds nest: each needs its own release.
void SignalingPorts::holdPublishing() { ++publishingHolds_; }

void SignalingPorts::releasePublishing()
{
    // A release without a hold is ignored and an inner release only decrements. Two holds with
    // three column refreshes between them give one rebuild, at the second release.
    if (publishingHolds_ == 0 || --publishingHolds_ > 0 || !rebuildOwed_) return;
    rebuildOwed_ = false;
    rebuild();
}

bool SignalingPorts::publishing()
{
    // A request during a hold is remembered as a whole rebuild, not as the single column asked
    // for.
    if (publishingHolds_ == 0) return true;
    rebuildOwed_ = true;
    return false;
}

void SignalingPorts::publishPins()
{
    // The Pin column holds the port names themselves; copySelectedRow and editedPort read it back
    // to find a row's port.
    std::vector<std::wstring> names;
    names.reserve(ports_.size());
    for (const auto& [name, port] : ports_) names.push_back(qiro::widen(name));
    pinColumn_.setValue(names);
}

void SignalingPorts::publishOnOffs() { publishNumbers(onOffColumn_, &SignalingPort::onOff); }
void SignalingPorts::publishFunctions() { publishTexts(functionColumn_, &SignalingPort::getFunctionText); }
void SignalingPorts::publishParameters() { publishTexts(parameterColumn_, &SignalingPort::getParameterText); }
void SignalingPorts::publishPolarities() { publishTexts(polarityColumn_, &SignalingPort::getPolarityText); }
void SignalingPorts::publishTimes() { publishNumbers(timeColumn_, &SignalingPort::time); }
void SignalingPorts::publishEdges() { publishTexts(edgeColumn_, &SignalingPort::getEdgeText); }
// The Status column is filled from each port's contact value.
void SignalingPorts::publishContacts() { publishNumbers(statusColumn_, &SignalingPort::contact); }

void SignalingPorts::rebuild()
{
    // While held, the whole rebuild waits for the last release.
    if (!publishing()) return;
    // Pin and Status, then the columns of the single refreshes below in their order (the edge
    // refresh shows the polarity again, the contact refresh ends it).
    publishPins();
    publishContacts();
    publishOnOffs();
    publishFunctions();
    publishParameters();
    publishPolarities();
    publishTimes();
    publishEdges();
    publishPolarities();
    publishContacts();
    // Only now, with every column published, may the selection be clamped (which copies the
    // selected row into the edit area); the texts follow in the same order.
    showSelectedText(&SignalingPort::getFunctionText, &SignalingControlLogic::setFunctionString);
    showSelectedText(&SignalingPort::getParameterText, &SignalingControlLogic::setParameterString);
    showSelectedText(&SignalingPort::getPolarityText, &SignalingControlLogic::setPolarityString);
    showSelectedText(&SignalingPort::getEdgeText, &SignalingControlLogic::setEdgeString);
    showSelectedText(&SignalingPort::getPolarityText, &SignalingControlLogic::setPolarityString);
}

// Number columns have no text in the edit area, so only the column is republished.
void SignalingPorts::onOffChanged()
{
    if (publishing()) publishOnOffs();
}

void SignalingPorts::functionChanged()
{
    // Text columns also refresh the selected row's text; during a hold both are covered by the
    // owed rebuild.
    if (!publishing()) return;
    publishFunctions();
    showSelectedText(&SignalingPort::getFunctionText, &SignalingControlLogic::setFunctionString);
}

void SignalingPorts::parameterChanged()
{
    if (!publishing()) return;
    publishParameters();
    showSelectedText(&SignalingPort::getParameterText, &SignalingControlLogic::setParameterString);
}

void SignalingPorts::polarityChanged()
{
    if (!publishing()) return;
    publishPolarities();
    showSelectedText(&SignalingPort::getPolarityText, &SignalingControlLogic::setPolarityString);
}

void SignalingPorts::timeChanged()
{
    if (publishing()) publishTimes();
}

void SignalingPorts::edgeChanged()
{
    if (!publishing()) return;
    publishEdges();
    showSelectedText(&SignalingPort::getEdgeText, &SignalingControlLogic::setEdgeString);
    // The polarity is shown only for a port that follows the level.
    polarityChanged();
}

void SignalingPorts::contactChanged()
{
    if (publishing()) publishContacts();
}

PublishingHold::PublishingHold(std::initializer_list<SignalingPorts*> lists)
{
    lists_.reserve(lists.size());
    for (SignalingPorts* list : lists) {
        // Null entries are skipped; only lists actually held are recorded, so the destructor
        // releases each of them once.
        if (list == nullptr) continue;
        list->holdPublishing();
        lists_.push_back(list);
    }
}

PublishingHold::~PublishingHold()
{
    // Released in the order given, each through its own guarded call labelled "publishing".
    for (SignalingPorts* list : lists_) guarded(L"publishing", [list] { list->releasePublishing(); });
}

// Selection ---------------------------------------------------------------------------------

unsigned long SignalingPorts::clampSelection()
{
    // The stored long is cast: a selection of -1 becomes a huge unsigned row and is clamped to the
    // last one. With 3 ports a selection of 7 is written back as 2; an empty list leaves the value
    // as it is. The write lands on currentSelection_, which this list watches.
    unsigned long row = static_cast<unsigned long>(currentSelection_.getValueAsLong());
    if (!ports_.empty() && row > ports_.size() - 1) {
        row = static_cast<unsigned long>(ports_.size() - 1);
        currentSelection_.setValue(static_cast<long>(row));
    }
    return row;
}

void SignalingPorts::selectUp()
{
    const unsigned long row = clampSelection();
    // Row 0 stays where it is.
    if (row > 0) currentSelection_.setValue(static_cast<long>(row - 1));
}

void SignalingPorts::selectDown()
{
    const unsigned long row = clampSelection();
    // With ports the selection stops at the last row; an empty list has no last row and uses
    // ULONG_MAX as its bound.
    const unsigned long last = ports_.empty() ? ULONG_MAX : static_cast<unsigned long>(ports_.size() - 1);
    if (row < last) currentSelection_.setValue(static_cast<long>(row + 1));
}

// Walks the map to the row-th entry, matching the row order of the published columns; a row at or
// past the end gives nullptr.
SignalingPort* SignalingPorts::portAt(unsigned long row) const
{
    if (row >= ports_.size()) return nullptr;
    return std::next(ports_.begin(), static_cast<long>(row))->second.get();
}

// True when the desk's menu text equals this list's location, such as "Stagebox"; only that list
// fills the edit area or takes edits.
bool SignalingPorts::onScreen() const { return qiro::narrow(currentMenu_.getValueAsString()) == location_; }

// Selection and menu changes refill the edit area from the clamped row, only for the shown,
// non-empty list. Button values go to AutoScroll's upPressed and downPressed; its scrollUp and
// scrollDown overrides land in selectUp and selectDown. All of it runs through guarded.
void SignalingPorts::attributeChanged(qiro::Attribute* attribute, qiro::Attribute*)
{
    guarded(L"list " + qiro::widen(location_), [&] {
        if (attribute == &currentSelection_ || attribute == &currentMenu_) {
            if (onScreen() && !ports_.empty()) copySelectedRow(clampSelection());
        } else if (attribute == &upButton_) {
            upPressed(upButton_.getValueAsLong());
        } else if (attribute == &downButton_) {
            downPressed(downButton_.getValueAsLong());
        }
    });
}

void SignalingPorts::copySelectedRow(unsigned long row)
{
    // Without a logic there is no edit area to fill.
    if (!controlLogic_) return;
    // Copies, not references: the writes below notify other sinks, which may publish again.
    const long onOff = entryAt(onOffColumn_.getValueAsLongVector(), row);
    const std::string function = qiro::narrow(entryAt(functionColumn_.getValueAsStringVector(), row));
    const std::string parameter = qiro::narrow(entryAt(parameterColumn_.getValueAsStringVector(), row));
    const std::string polarity = qiro::narrow(entryAt(polarityColumn_.getValueAsStringVector(), row));
    const long time = entryAt(timeColumn_.getValueAsLongVector(), row);
    const std::string edge = qiro::narrow(entryAt(edgeColumn_.getValueAsStringVector(), row));
    // The port is found by the pin text of the published row, not by position in ports_; a row
    // past the column gives an empty pin and no port.
    const std::string pin = qiro::narrow(entryAt(pinColumn_.getValueAsStringVector(), row));

    SignalingControlLogic& logic = *controlLogic_;
    // For this scope the writes below are fills for every logic of the item, not edits, so they do
    // not come back through the Edited methods and rewrite the port.
    const SignalingControlLogic::Filling filling(logic);
    // Function, parameter, polarity and edge numbers come from the port itself, since those
    // columns hold only texts; with no port for the pin they are left as they were.
    if (SignalingPort* selected = port(pin)) {
        logic.setFunction(selected->function());
        logic.setParameter(selected->parameter());
        logic.setPolarity(selected->polarity());
        logic.setEdge(selected->edge());
    }
    logic.setOnOff(onOff);
    logic.setFunctionString(function);
    logic.setParameterString(parameter);
    logic.setPolarityString(polarity);
    logic.setTime(time);
    logic.setEdgeString(edge);
    logic.setPinString(pin);
}

// Edits -------------------------------------------------------------------------------------

SignalingPort* SignalingPorts::editedPort() const
{
    // Edits count only for the list the screen shows.
    if (!onScreen()) return nullptr;
    // The row is read unclamped and looked up in the Pin column as last published, so an edit
    // reaches the port the screen shows even while a hold delays republishing; a row past the
    // column, or a negative selection cast to a huge row, gives nullptr.
    const unsigned long row = static_cast<unsigned long>(currentSelection_.getValueAsLong());
    const std::vector<std::wstring> pins = pinColumn_.getValueAsStringVector();
    if (row >= pins.size()) return nullptr;
    return port(qiro::narrow(pins[row]));
}

void SignalingPorts::onOffEdited(long value)
{
    // Each edit goes to the selected port and is dropped when there is none.
    if (SignalingPort* edited = editedPort()) edited->setOnOff(value);
}

void SignalingPorts::functionEdited(long value)
{
    if (SignalingPort* edited = editedPort()) edited->setFunction(value);
}

void SignalingPorts::parameterEdited(qiro::Attribute* editedParameter)
{
    SignalingPort* edited = editedPort();
    // A missing port or a null attribute drops the parameter edit.
    if (edited != nullptr && editedParameter != nullptr) edited->applyParameterEdit(*editedParameter);
}

void SignalingPorts::polarityEdited(long value)
{
    if (SignalingPort* edited = editedPort()) edited->setPolarity(value);
}

void SignalingPorts::timeEdited(long value)
{
    if (SignalingPort* edited = editedPort()) edited->setTime(value);
}

void SignalingPorts::edgeEdited(long value)
{
    if (SignalingPort* edited = editedPort()) edited->setEdge(value);
}

// Kinds -------------------------------------------------------------------------------------

GPIs::GPIs(qiro::Item& statusRoot, virtualdesk::VirtualDesk& virtualDesk, events::Events& events,
           events::Event& timeoutEvent, SignalingDefinition& definition, const std::string& location)
    : SignalingPorts(statusRoot, virtualDesk, events, timeoutEvent, definition, "GPI", location)
{
    // Attached after the base constructor, whose rebuild therefore ran without an edit area.
    attachControlLogic(std::make_unique<GPIControlLogic>(statusRoot));
}

// Detaches before the base destructor runs its final rebuild.
GPIs::~GPIs() { detachControlLogic(); }

void GPIs::addPort(const std::string& name, qiro::Item* portItem)
{
    // A null item adds nothing and triggers no rebuild; otherwise the port is built on the shared
    // timeout event and definition, replacing any port of the same name.
    if (portItem != nullptr) insertPort(name, std::make_unique<GPI>(timeoutEvent_, definition_, *portItem));
}

GPOs::GPOs(qiro::Item& statusRoot, virtualdesk::VirtualDesk& virtualDesk, events::Events& events,
           events::Event& timeoutEvent, SignalingDefinition& definition, const std::string& location)
    : SignalingPorts(statusRoot, virtualDesk, events, timeoutEvent, definition, "GPO", location)
{
    // As in GPIs, with the GPO logic.
    attachControlLogic(std::make_unique<GPOControlLogic>(statusRoot));
}

GPOs::~GPOs() { detachControlLogic(); }

void GPOs::addPort(const std::string& name, qiro::Item* portItem)
{
    // As in GPIs, with GPO ports.
    if (portItem != nullptr) insertPort(name, std::make_unique<GPO>(timeoutEvent_, definition_, *portItem));
}

} // namespace signaling
