/*
 * Builds the model the signaling tests run against: an installation holding Signaling.xml, row
 * tables for channels, functions, polarity and edge, and a status tree with eight mixer channels,
 * a talkback item, and a GPIO item holding four port lists and two control items. It also adds the
 * timeout event, a desk with GPIO buttons, and a registry that hands searches to the plug-in named
 * by the search's component. Ports are created by addPort as items with Direction and Contact
 * attributes. Each of a port's six settings is a child item whose value sits in AudioValue, which
 * setting reads back. WriteRecorder registers as a sink on the attributes it is given, for tests
 * to count their writes.
 */
#include "SignalingWorld.h"

#include "qiro/Search.h"
#include "qiro/Text.h"

#include <algorithm>

namespace signaling_test {

// Unknown text yields 0, the same index as the first row.
long RowTable::getIndex(std::string text)
{
    const auto found = std::find(texts_.begin(), texts_.end(), text);
    return found == texts_.end() ? 0 : static_cast<long>(found - texts_.begin());
}

// An index outside the rows is written as the number itself. With the 48 channel rows, 60 gives
// "60".
std::string RowTable::getStringValue(long value)
{
    if (value >= 0 && value < static_cast<long>(texts_.size())) return texts_[static_cast<std::size_t>(value)];
    return std::to_string(value);
}

// Adding a table under a name already used replaces the earlier one.
void RowTables::add(const std::string& name, std::vector<std::string> texts)
{
    tables_[name] = std::make_unique<RowTable>(name, std::move(texts));
}

tables::Table* RowTables::getTable(const std::string& name)
{
    const auto found = tables_.find(name);
    if (found == tables_.end()) throw qiro::NotFoundExceptionImpl("Table '" + name + "' not found");
    return found->second.get();
}

// No string tables are kept, so every name is reported as not found.
tables::StringTable* RowTables::getStringTable(const std::string& name)
{
    throw qiro::NotFoundExceptionImpl("Table '" + name + "' not found");
}

void ModelPlugin::findAttributes(qiro::Search* search)
{
    qiro::throwIfSearchNamesOther(search, getName());
    model::findPluginAttributes(root_, search);
}

// A missing name gives null. Tests erase entries here to take a service away.
qiro::Plugin* SearchingRegistry::getPlugin(const std::wstring& name)
{
    const auto found = plugins.find(name);
    return found == plugins.end() ? nullptr : found->second;
}

std::wstring SearchingRegistry::getSetting(const std::wstring& key)
{
    const auto found = settings.find(key);
    return found == settings.end() ? std::wstring() : found->second;
}

// The const overload forwards to the non-const one, which holds the dispatch.
void SearchingRegistry::findAttributes(qiro::Search* search) const
{
    const_cast<SearchingRegistry*>(this)->findAttributes(search);
}

// The search's component names the plug-in, after widening. An unknown component throws
// InvalidSearchString.
void SearchingRegistry::findAttributes(qiro::Search* search)
{
    const std::string component = search->getComponent();
    qiro::Plugin* plugin = getPlugin(qiro::widen(component));
    if (plugin == nullptr) throw qiro::InvalidSearchString{component};
    plugin->findAttributes(search);
}

// The recorder registers on every watched attribute and unregisters from the same list in its
// destructor, so those attributes must outlive it.
WriteRecorder::WriteRecorder(std::vector<model::AttributeImpl*> watched) : watched_(std::move(watched))
{
    for (model::AttributeImpl* attribute : watched_) attribute->addEventSink(this);
}

WriteRecorder::~WriteRecorder()
{
    for (model::AttributeImpl* attribute : watched_) attribute->removeEventSink(this);
}

std::size_t WriteRecorder::count(const std::string& name) const
{
    return static_cast<std::size_t>(std::count(writes.begin(), writes.end(), name));
}

// Controlbay 1 shows the Local I/O screen and gets eight buttons, one for each kind, location and
// direction, such as "GPI Stagebox Down". Controlbay 2 gets only an empty screen name.
DeskService::DeskService()
{
    model::ItemImpl& desk = desks_.addItem("Controlbay 1");
    desk.addAttribute("CurrentMenuGPIOScreen", std::wstring(L"Local I/O"));
    for (const char* kind : {"GPI", "GPO"}) {
        for (const char* location : {"Local I/O", "Stagebox"}) {
            for (const char* direction : {" Up", " Down"}) {
                desk.items().addItem(std::string(kind) + " " + location + direction).addAttribute("Value", 0L);
            }
        }
    }
    desks_.addItem("Controlbay 2").addAttribute("CurrentMenuGPIOScreen", std::wstring());
}

// GPI gets seven functions and GPO two. Two GPI functions share the name "Talkback" with different
// paths. Paths into Console and to Channel 99 have no item in the status tree built below, and one
// function has the type "Integer".
std::string testSignalingXml()
{
    auto function = [](const char* type, const char* name, const char* path, const char* table, const char* on,
                       const char* off) {
        return std::string("<Function><Type>") + type + "</Type><Name>" + name + "</Name><Path>" + path +
               "</Path><ParameterTable>" + table + "</ParameterTable><OnValue>" + on + "</OnValue><OffValue>" + off +
               "</OffValue></Function>";
    };
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><Signaling><GPI><Functions>" +
           function("Long", "Channel Mute", "Status\\Mixer\\Channel %Parameter%\\Mute", "GPIOChannel", "1", "0") +
           function("Double", "Fader Open", "Status\\Mixer\\Channel %Parameter%\\Fader", "GPIOChannel", "-10", "-90") +
           function("Long", "Talkback", "Status\\Mixer\\Channel 1\\Mute", "GPIONone", "1", "0") +
           function("Long", "Talkback", "Status\\Talkback\\Active", "GPIONone", "1", "0") +
           function("Integer", "Integer Thing", "Status\\Talkback\\Active", "GPIONone", "1", "0") +
           function("Long", "Console Thing", "Console\\Talkback\\Active", "GPIONone", "1", "0") +
           function("Long", "Nowhere", "Status\\Mixer\\Channel 99\\Mute", "GPIONone", "1", "0") +
           "</Functions></GPI><GPO><Functions>" +
           function("Long", "Channel Mute", "Status\\Mixer\\Channel %Parameter%\\Mute", "GPIOChannel", "1", "0") +
           function("Long", "Talkback", "Status\\Talkback\\Active", "GPIONone", "1", "0") +
           "</Functions></GPO></Signaling>";
}

// The channel table holds the texts "1" to "48", so a Parameter runs from 0 to 47 and names the
// channel one above it. For example, Parameter 5 gives "6" and Status\Mixer\Channel 6\Mute. Only
// channels 1 to 8 exist in the status tree.
SignalingWorld::SignalingWorld(const std::string& signalingXml)
{
    installation.write(L"system\\signaling\\Signaling.xml", signalingXml);
    registry.settings[L"MainDirectory"] = installation.path();
    registry.plugins[L"Status"] = &statusPlugin;

    std::vector<std::string> channels;
    for (int i = 1; i <= 48; ++i) channels.push_back(std::to_string(i));
    tables.add("GPIOChannel", channels);
    tables.add("GPIONone", {"-"});
    tables.add("GPIFunctions", {"None", "Channel Mute", "Fader Open", "Talkback", "Integer Thing", "Console Thing", "Nowhere"});
    tables.add("GPOFunctions", {"None", "Channel Mute", "Talkback"});
    tables.add("GPIOPolarity", {"Inverted", "Normal"});
    tables.add("GPIOEdge", {"Rising", "Falling", "Level"});

    model::ItemImpl& mixer = status.items().addItem("Mixer");
    model::ItemCollectionImpl& channelItems = mixer.addCollection("Channels");
    for (int i = 1; i <= 8; ++i) {
        model::ItemImpl& channel = channelItems.addItem("Channel " + std::to_string(i));
        channel.addAttribute("Mute", 0L);
        channel.addAttribute("Fader", -90.0);
    }
    status.items().addItem("Talkback").addAttribute("Active", 0L);

    model::ItemImpl& gpio = status.items().addItem("GPIO");
    for (const char* kind : {"GPI", "GPO"}) {
        for (const char* location : {"Local I/O", "Stagebox"}) {
            model::ItemImpl& list = gpio.items().addItem(std::string(kind) + " " + location);
            for (const char* name : {"On/Off", "Time", "Status"}) list.addAttribute(name, std::vector<long>());
            for (const char* name : {"Function", "Parameter", "Polarity", "Edge", "Pin"}) {
                list.addAttribute(name, std::vector<std::wstring>());
            }
            list.addAttribute("CurrentSelection", 0L);
        }
        model::ItemImpl& controls = gpio.items().addItem(std::string(kind) + " Controls");
        for (const char* name : {"On/Off", "Function", "Parameter", "Polarity", "Time", "Edge", "Pin"}) {
            controls.addAttribute(name, 0L);
        }
        for (const char* name : {"FunctionString", "ParameterString", "PolarityString", "EdgeString", "PinString"}) {
            controls.addAttribute(name, std::wstring());
        }
    }
    // The timeout event is the one shared by every port built from this world.
    timeoutEvent = events.getEvents()->createEvent("SignalingTimeoutEvent");
}

// Walks the backslash-separated segments below status, so "Mixer\\Channel 3" visits Mixer and then
// Channel 3. Because the loop runs while begin is at most the size, the last segment is still
// visited. A missing item or attribute throws runtime_error.
model::AttributeImpl& SignalingWorld::statusAttribute(const std::string& itemPath, const std::string& name)
{
    model::ItemContent* item = &status;
    std::size_t begin = 0;
    while (begin <= itemPath.size()) {
        const std::size_t end = std::min(itemPath.find('\\', begin), itemPath.size());
        item = item->child(itemPath.substr(begin, end - begin));
        if (item == nullptr) throw std::runtime_error("no item " + itemPath);
        begin = end + 1;
    }
    model::AttributeImpl* attribute = item->attribute(name);
    if (attribute == nullptr) throw std::runtime_error("no attribute " + name);
    return *attribute;
}

model::AttributeImpl& SignalingWorld::button(const std::string& name)
{
    return *desk.controlbay().child(name)->attribute("Value");
}

// Direction is written as exactly "Input" or "Output", and Contact goes straight on the port. Each
// of the six settings becomes a child item holding its value in AudioValue.
model::ItemImpl& SignalingWorld::addPort(model::ItemContent& owner, const std::string& name, bool input,
                                         const PortSettings& settings)
{
    model::ItemImpl& port = owner.items().addItem(name);
    port.addAttribute("Direction", std::wstring(input ? L"Input" : L"Output"));
    port.addAttribute("Contact", settings.contact);
    const std::pair<const char*, long> values[] = {{"On/Off", settings.onOff},       {"Function", settings.function},
                                                   {"Parameter", settings.parameter}, {"Polarity", settings.polarity},
                                                   {"Time", settings.time},           {"Edge", settings.edge}};
    for (const auto& [setting, value] : values) port.items().addItem(setting).addAttribute("AudioValue", value);
    return port;
}

// Reads the AudioValue of the port's child item that carries the setting's name.
model::AttributeImpl& SignalingWorld::setting(model::ItemContent& port, const std::string& name)
{
    return *port.child(name)->attribute("AudioValue");
}

} // namespace signaling_test
