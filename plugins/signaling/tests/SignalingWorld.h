#pragma once

// An in-process console for the signalling tests: a status model with the GPIO screen's items,
// channels and talkback; a desk "Controlbay 1" with the GPIO buttons; value tables; the event
// service on a manual clock; the XML service over a temporary installation holding
// Signaling.xml; and a registry that routes searches as the host does.

#include "eventservice/EventService.h"
#include "model/ItemImpl.h"
#include "qiro/Exception.h"
#include "qiro/Plugin.h"
#include "qiro/Text.h"
#include "qiro_test/ServingPlugin.h"
#include "qiro_test/paths.h"
#include "tables/Tables.h"
#include "virtualdesk/VirtualDesk.h"
#include "xmlservice/XmlService.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace signaling_test {

// A value table whose values equal their row index, rising from 0.
class RowTable final : public tables::Table {
public:
    RowTable(std::string name, std::vector<std::string> texts) : name_(std::move(name)), texts_(std::move(texts)) {}
    virtual ~RowTable() = default;

    std::string getName() override { return name_; }
    long getValueAsLong(unsigned index) override { return static_cast<long>(index); }
    const double& getValueAsDouble(unsigned index) override { return value_ = index; }
    const std::string& getValueAsString(unsigned index) override { return texts_.at(index); }
    long getIndex(std::string text) override;
    long getIndex(const double& value) override { return getIndex(static_cast<long>(value)); }
    long getIndex(long value) override { return std::max(0L, std::min(value, getMaxIndex())); }
    long getLowerIndex(const double& value) override { return getIndex(value); }
    long getLowerIndex(long value) override { return getIndex(value); }
    long getUpperIndex(const double& value) override { return getIndex(value); }
    long getUpperIndex(long value) override { return getIndex(value); }
    long getMinIndex() override { return 0; }
    long getMaxIndex() override { return static_cast<long>(texts_.size()) - 1; }
    long getImageIndex(unsigned) override { return -1; }
    std::uint32_t getLedRingBitmap(unsigned) override { return 0; }
    std::string getStringValue(const double& value) override { return getStringValue(static_cast<long>(value)); }
    std::string getStringValue(long value) override;
    double getMappedValue(const double& value) override { return value; }
    double getMappedValue(long value) override { return static_cast<double>(value); }
    std::string getOperationString(const double& value, const double&) override { return getStringValue(value); }
    bool isIndexIncrement() override { return true; }
    bool isUnknownIncrement() override { return false; }

private:
    std::string name_;
    std::vector<std::string> texts_;
    double value_ = 0.0;
};

class RowTables final : public tables::Tables {
public:
    virtual ~RowTables() = default;
    void add(const std::string& name, std::vector<std::string> texts);
    // Throws qiro::NotFoundException for a name it does not hold, as the real service does.
    tables::Table* getTable(const std::string& name) override;
    tables::StringTable* getStringTable(const std::string& name) override;

private:
    std::map<std::string, std::unique_ptr<RowTable>> tables_;
};

// A plug-in that serves a model and answers searches below its root.
class ModelPlugin final : public qiro_test::ServingPlugin<qiro::Item> {
public:
    ModelPlugin(std::wstring name, model::ItemImpl& root) : ServingPlugin(std::move(name), &root), root_(root) {}
    void findAttributes(qiro::Search* search) override;

private:
    model::ItemImpl& root_;
};

// Routes a search to the started plug-in its first component names; throws
// qiro::InvalidSearchString when there is none, as the host does.
class SearchingRegistry final : public qiro::Plugins {
public:
    virtual ~SearchingRegistry() = default;
    std::map<std::wstring, qiro::Plugin*> plugins;
    std::map<std::wstring, std::wstring> settings;

    qiro::Plugin* getPlugin(const std::wstring& name) override;
    std::vector<std::wstring> getPluginNames() override { return {}; }
    std::wstring getSetting(const std::wstring& key) override;
    qiro::ProductInfo getProductInfo() override { return {}; }
    void loadPlugin(const std::wstring&) override {}
    void quit(int) override {}
    void findAttributes(qiro::Search* search) const override;
    void findAttributes(qiro::Search* search) override;
    void findItems(qiro::Search*) const override {}
    void findItems(qiro::Search*) override {}
    qiro::Attribute* getAttribute(const std::string&) override { return nullptr; }
    const qiro::Attribute* getAttribute(const std::string&) const override { return nullptr; }
};

class DeskService final : public virtualdesk::VirtualDesk {
public:
    DeskService();
    virtual ~DeskService() = default;
    qiro::ItemCollection* getDesks() override { return &desks_; }
    model::ItemImpl& controlbay() { return *desks_.find("Controlbay 1"); }

private:
    model::ItemCollectionImpl desks_{"Items"};
};

// Records the names of the watched attributes in the order they are written.
class WriteRecorder final : public qiro::AttributeEventSink {
public:
    explicit WriteRecorder(std::vector<model::AttributeImpl*> watched);
    virtual ~WriteRecorder();
    WriteRecorder(const WriteRecorder&) = delete;
    WriteRecorder& operator=(const WriteRecorder&) = delete;
    void attributeChanged(qiro::Attribute* attribute, qiro::Attribute*) override { writes.push_back(attribute->getName()); }
    std::size_t count(const std::string& name) const;

    std::vector<std::string> writes;

private:
    std::vector<model::AttributeImpl*> watched_;
};

struct PortSettings {
    long onOff = 1;
    long function = 0;
    long parameter = 0;
    long polarity = 1;
    long time = 0;
    long edge = 2;
    long contact = 0;
};

// The Signaling.xml of the tests: GPI functions "Channel Mute" (Long, channel parameter),
// "Fader Open" (Double, on -10, off -90), "Talkback" (given twice, the later one right),
// "Integer Thing" (of type Integer), "Console Thing" (a path whose plug-in is not started),
// "Nowhere" (a path that finds nothing); GPO functions "Channel Mute" and "Talkback".
std::string testSignalingXml();

// Function values of the tests' GPIFunctions and GPOFunctions tables.
enum GpiFunction : long { GpiNone, GpiChannelMute, GpiFaderOpen, GpiTalkback, GpiIntegerThing, GpiConsoleThing, GpiNowhere };
enum GpoFunction : long { GpoNone, GpoChannelMute, GpoTalkback };

class SignalingWorld {
public:
    explicit SignalingWorld(const std::string& signalingXml = testSignalingXml());

    // An attribute of the status model, e.g. attribute("Mixer\\Channel 3", "Mute").
    model::AttributeImpl& statusAttribute(const std::string& itemPath, const std::string& name);
    model::AttributeImpl& mute(int channel) { return statusAttribute("Mixer\\Channel " + std::to_string(channel), "Mute"); }
    model::AttributeImpl& deskAttribute(const std::string& name) { return *desk.controlbay().attribute(name); }
    model::AttributeImpl& button(const std::string& name);
    void showLocation(const std::string& location) { deskAttribute("CurrentMenuGPIOScreen").setValue(qiro::widen(location)); }

    // A port item below `owner` with the given settings.
    model::ItemImpl& addPort(model::ItemContent& owner, const std::string& name, bool input, const PortSettings& settings);
    static model::AttributeImpl& setting(model::ItemContent& port, const std::string& name);
    static model::AttributeImpl& contact(model::ItemContent& port) { return *port.attribute("Contact"); }

    void advanceTo(eventservice::Milliseconds time) { eventservice::runUntil(events, clock, time); }

    qiro_test::TemporaryDirectory installation;
    model::ItemImpl status{"Status"};
    model::ItemImpl cards{"Cards"};
    RowTables tables;
    DeskService desk;
    eventservice::ManualClock clock;
    eventservice::EventService events{clock};
    xmlservice::XmlService xml;
    ModelPlugin statusPlugin{L"Status", status};
    SearchingRegistry registry;
    events::Event* timeoutEvent;
};

} // namespace signaling_test
