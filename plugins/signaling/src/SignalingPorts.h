#pragma once

// The ports of one kind ("GPI" or "GPO") at one location ("Local I/O" or "Stagebox"), published
// for the GPIO screen as column vectors on the status item "GPIO\<kind> <location>" (On/Off,
// Function, Parameter, Polarity, Time, Edge, Pin, Status), rows in port-name order, with the
// selected row in CurrentSelection. The list fills the kind's edit area from the selected row,
// applies its edits to the selected port and scrolls the selection while the desk's Up or Down
// button is held. Only the list whose location the screen shows (CurrentMenuGPIOScreen of the
// desk "Controlbay 1") writes the edit area or takes its edits.

#include "AutoScroll.h"
#include "SignalingControlLogicEventSink.h"
#include "SignalingPortEventSink.h"

#include "events/Events.h"
#include "qiro/Model.h"

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace virtualdesk {
class VirtualDesk;
}

namespace signaling {

class SignalingControlLogic;
class SignalingDefinition;
class SignalingPort;

class SignalingPorts : public SignalingPortEventSink,
                       public qiro::AttributeEventSink,
                       public SignalingControlLogicEventSink,
                       public AutoScroll {
public:
    // Binds to the list item, the desk's CurrentMenuGPIOScreen and buttons, and publishes the
    // (empty) columns. Throws qiro::NotFoundException when an item or attribute is missing.
    SignalingPorts(qiro::Item& statusRoot, virtualdesk::VirtualDesk& virtualDesk, events::Events& events,
                   events::Event& timeoutEvent, SignalingDefinition& definition, const std::string& kind,
                   const std::string& location);
    ~SignalingPorts() override;

    // Column refreshes asked for by the ports.
    void onOffChanged() override;
    void functionChanged() override;
    void parameterChanged() override;
    void polarityChanged() override;
    void timeChanged() override;
    void edgeChanged() override;
    void contactChanged() override;

    // Binds a port of the list's kind; a port of a name already held replaces it.
    virtual void addPort(const std::string& name, qiro::Item* portItem) = 0;
    void removePort(const std::string& name);

    // While held, nothing is published: ports added or removed meanwhile, and any column
    // refresh, are published by one rebuild when the last hold ends. Binding thousands of ports
    // one rebuild each would republish every column per port.
    void holdPublishing();
    void releasePublishing();

    // Never throws.
    void attributeChanged(qiro::Attribute* attribute, qiro::Attribute* context) override;

    void onOffEdited(long value) override;
    void functionEdited(long value) override;
    void parameterEdited(qiro::Attribute* editedParameter) override;
    void polarityEdited(long value) override;
    void timeEdited(long value) override;
    void edgeEdited(long value) override;

    void scrollUp() override { selectUp(); }
    void scrollDown() override { selectDown(); }
    void selectUp();
    void selectDown();

    std::size_t portCount() const { return ports_.size(); }
    SignalingPort* port(const std::string& name) const;

protected:
    void insertPort(const std::string& name, std::unique_ptr<SignalingPort> port);
    // The list passes the edit area's changes on to its ports; the derived list owns the logic.
    void attachControlLogic(std::unique_ptr<SignalingControlLogic> logic);
    void detachControlLogic();

    events::Event& timeoutEvent_;
    SignalingDefinition& definition_;

private:
    // Every column in the order of the single refreshes, then the selection clamped and the
    // selected row's texts shown.
    void rebuild();
    // False (and a rebuild owed) while publishing is held.
    bool publishing();
    void publishPins();
    void publishOnOffs();
    void publishFunctions();
    void publishParameters();
    void publishPolarities();
    void publishTimes();
    void publishEdges();
    void publishContacts();
    using PortNumber = long (SignalingPort::*)() const;
    using PortText = std::string (SignalingPort::*)();
    using ShowText = void (SignalingControlLogic::*)(const std::string&);
    void publishNumbers(qiro::Attribute& column, PortNumber number);
    void publishTexts(qiro::Attribute& column, PortText text);
    // The selected row's text of one column, into the edit area (when the screen shows this list).
    void showSelectedText(PortText text, ShowText show);
    unsigned long clampSelection();
    SignalingPort* portAt(unsigned long row) const;
    bool onScreen() const;
    void copySelectedRow(unsigned long row);
    SignalingPort* editedPort() const;

    std::map<std::string, std::unique_ptr<SignalingPort>> ports_;
    qiro::Item& statusRoot_;
    virtualdesk::VirtualDesk& virtualDesk_;
    qiro::Attribute& onOffColumn_;
    qiro::Attribute& functionColumn_;
    qiro::Attribute& parameterColumn_;
    qiro::Attribute& polarityColumn_;
    qiro::Attribute& timeColumn_;
    qiro::Attribute& edgeColumn_;
    qiro::Attribute& pinColumn_;
    qiro::Attribute& statusColumn_;
    qiro::Attribute& currentSelection_;
    qiro::Attribute& currentMenu_;
    qiro::Attribute& upButton_;
    qiro::Attribute& downButton_;
    std::string location_;
    std::unique_ptr<SignalingControlLogic> controlLogic_;
    int publishingHolds_ = 0;
    bool rebuildOwed_ = false;
};

// Holds the publishing of several lists for one scope; each list then publishes once.
class PublishingHold {
public:
    explicit PublishingHold(std::initializer_list<SignalingPorts*> lists);
    ~PublishingHold();
    PublishingHold(const PublishingHold&) = delete;
    PublishingHold& operator=(const PublishingHold&) = delete;

private:
    std::vector<SignalingPorts*> lists_;
};

class GPIs final : public SignalingPorts {
public:
    GPIs(qiro::Item& statusRoot, virtualdesk::VirtualDesk& virtualDesk, events::Events& events,
         events::Event& timeoutEvent, SignalingDefinition& definition, const std::string& location);
    ~GPIs() override;
    void addPort(const std::string& name, qiro::Item* portItem) override;
};

class GPOs final : public SignalingPorts {
public:
    GPOs(qiro::Item& statusRoot, virtualdesk::VirtualDesk& virtualDesk, events::Events& events,
         events::Event& timeoutEvent, SignalingDefinition& definition, const std::string& location);
    ~GPOs() override;
    void addPort(const std::string& name, qiro::Item* portItem) override;
};

} // namespace signaling
