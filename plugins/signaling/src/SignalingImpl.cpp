/*
 * Starts the signalling plug-in in a fixed order. It checks six plug-ins and their services, gets
 * or creates the shared timeout event and builds the GPI and GPO definitions. It then creates four
 * port lists, one for each direction and location, registers for GPIO card and virtual
 * notifications, and creates the virtual GPIOs named in GPIOVirtuals.xml. Each card or virtual
 * added or removed sends all of its ports to the list chosen by the port's Direction and the
 * item's location. shutdown detaches from the GPIO service before destroying the lists, and
 * destroys the definitions the lists refer to last.
 */
#include "SignalingImpl.h"

#include "FailureReport.h"
#include "SignalingDefinition.h"
#include "SignalingPorts.h"

#include "events/Events.h"
#include "qiro/FileRejection.h"
#include "qiro/Plugin.h"
#include "qiro/Text.h"
#include "tables/Tables.h"
#include "virtualdesk/VirtualDesk.h"
#include "xml/Xml.h"

namespace signaling {

namespace {

// These texts are both the location handed to the lists and the key compared in list().
const std::string localIO = "Local I/O";
const std::string stagebox = "Stagebox";

events::Event* timeoutEventOf(events::Events& eventsService)
{
    events::EventCollection* collection = eventsService.getEvents();
    const std::string name = "SignalingTimeoutEvent";
    // An existing event is reused by name, so a second start shares the event instead of creating
    // another.
    return collection->contains(name) ? collection->get(name) : collection->createEvent(name);
}

} // namespace

std::wstring virtualsFilePath(const std::wstring& mainDirectory)
{
    return mainDirectory + L"\\system\\gpio\\GPIOVirtuals.xml";
}

std::string cardLocation(const std::string& cardName)
{
    // The marker may appear anywhere in the name; every other card counts as a stagebox.
    return cardName.find(":LOC:") != std::string::npos ? localIO : stagebox;
}

// An exact, case-sensitive comparison: any other text, such as "input", makes the port an output.
bool isInput(const std::wstring& direction) { return direction == L"Input"; }

SignalingImpl::SignalingImpl() = default;

SignalingImpl::~SignalingImpl() { shutdown(); }

bool SignalingImpl::init(qiro::Plugins* registry)
{
    // A second start must not leave the first one's sinks behind.
    shutdown();
    if (registry == nullptr) return false;
    // All six plug-ins must be registered, but the GPIO service itself is fetched and checked only
    // further down.
    for (const wchar_t* name : {L"Xml", L"Status", L"VirtualDesk", L"Tables", L"Events", L"GPIO"}) {
        if (registry->getPlugin(name) == nullptr) return false;
    }
    xml::Xml* xmlService = qiro::getService<xml::Xml>(registry, L"Xml");
    qiro::Item* statusRoot = qiro::getService<qiro::Item>(registry, L"Status");
    virtualdesk::VirtualDesk* virtualDesk = qiro::getService<virtualdesk::VirtualDesk>(registry, L"VirtualDesk");
    tables::Tables* tablesService = qiro::getService<tables::Tables>(registry, L"Tables");
    events::Events* eventsService = qiro::getService<events::Events>(registry, L"Events");
    // A plug-in that runs but serves nothing is as good as missing.
    if (xmlService == nullptr || statusRoot == nullptr || virtualDesk == nullptr || tablesService == nullptr ||
        eventsService == nullptr) {
        return false;
    }

    events::Event* timeoutEvent = timeoutEventOf(*eventsService);
    if (timeoutEvent == nullptr) return false;

    // Definitions are created before the lists because the lists and their ports keep references
    // to them.
    gpiDefinition_ = std::make_unique<GPIDefinition>(*registry, *xmlService, *tablesService);
    gpoDefinition_ = std::make_unique<GPODefinition>(*registry, *xmlService, *tablesService);

    gpisLocal_ = std::make_unique<GPIs>(*statusRoot, *virtualDesk, *eventsService, *timeoutEvent, *gpiDefinition_, localIO);
    gpisStagebox_ = std::make_unique<GPIs>(*statusRoot, *virtualDesk, *eventsService, *timeoutEvent, *gpiDefinition_, stagebox);
    gposLocal_ = std::make_unique<GPOs>(*statusRoot, *virtualDesk, *eventsService, *timeoutEvent, *gpoDefinition_, localIO);
    gposStagebox_ = std::make_unique<GPOs>(*statusRoot, *virtualDesk, *eventsService, *timeoutEvent, *gpoDefinition_, stagebox);

    gpio::GPIO* gpioService = qiro::getService<gpio::GPIO>(registry, L"GPIO");
    if (gpioService == nullptr) return false;
    // gpio_ is set only once the service exists, so shutdown removes sinks only from a service
    // this start reached.
    gpio_ = gpioService;
    // Every port present at start is bound first; each list then publishes once.
    const PublishingHold hold{gpisLocal_.get(), gpisStagebox_.get(), gposLocal_.get(), gposStagebox_.get()};
    // The class has two sink bases; the cast picks the one matching each collection.
    gpio_->getVirtuals()->addEventSink(static_cast<qiro::DynamicCollectionEventSink<gpio::GPIOVirtual>*>(this));
    gpio_->getCards()->addEventSink(static_cast<qiro::DynamicCollectionEventSink<gpio::GPIOCard>*>(this));

    // What the file lacks leaves the start naming the file and the virtual GPIO being read.
    const std::wstring path = virtualsFilePath(registry->getSetting(L"MainDirectory"));
    std::unique_ptr<xml::Document> document = xmlService->createDocument();
    std::unique_ptr<xml::NodeList> virtuals;
    try {
        document->load(path);
        virtuals = document->getRootNode(L"Virtuals")->getNodes("Virtual");
    } catch (...) {
        qiro::rethrowNamingPlace(path);
    }
    // Only Type is read inside the try; a failure names the element one-based, so index 0 is
    // "Virtual element 1".
    for (unsigned i = 0; i < virtuals->getCount(); ++i) {
        std::string type;
        try {
            type = virtuals->getNode(i)->getNode("Type")->getValueAsString();
        } catch (...) {
            qiro::rethrowNamingPlace(path, L"Virtual element " + std::to_wstring(i + 1));
        }
        // Outside the try, so a failure of the GPIO service is passed on without the file's name.
        gpio_->createVirtual(type);
    }
    return true;
}

void SignalingImpl::shutdown()
{
    if (gpio_ != nullptr) {
        // Sinks are removed before the lists are destroyed, so no later notification reaches a
        // freed list.
        gpio_->getVirtuals()->removeEventSink(static_cast<qiro::DynamicCollectionEventSink<gpio::GPIOVirtual>*>(this));
        gpio_->getCards()->removeEventSink(static_cast<qiro::DynamicCollectionEventSink<gpio::GPIOCard>*>(this));
        gpio_ = nullptr;
    }
    gpisLocal_.reset();
    gpisStagebox_.reset();
    gposLocal_.reset();
    gposStagebox_.reset();
    // Definitions go last because the ports of the lists refer to them.
    gpiDefinition_.reset();
    gpoDefinition_.reset();
}

SignalingPorts* SignalingImpl::list(bool input, const std::string& location) const
{
    // Any location other than exactly "Local I/O" selects the stagebox lists.
    const bool local = location == localIO;
    if (input) return local ? gpisLocal_.get() : gpisStagebox_.get();
    return local ? gposLocal_.get() : gposStagebox_.get();
}

void SignalingImpl::bindPorts(qiro::Item& owner, const std::string& location, bool add)
{
    qiro::ItemCollection* ports = owner.getItems();
    // An item without a port collection binds nothing.
    if (ports == nullptr) return;
    // A card's ports are published together once they are all bound or removed.
    const PublishingHold hold{list(true, location), list(false, location)};
    for (unsigned i = 0; i < ports->getItemCount(); ++i) {
        qiro::Item* port = ports->getItem(i);
        if (port == nullptr) continue;
        const std::string name = port->getName();
        // One faulty port must not keep the card's other ports unbound.
        guarded(L"port '" + qiro::widen(name) + L"'", [&] {
            qiro::DynamicCollection<qiro::Attribute>* attributes = port->getAttributes();
            qiro::Attribute* direction = attributes != nullptr ? attributes->get("Direction") : nullptr;
            // A port without attributes or without Direction is treated as an output.
            const bool input = direction != nullptr && isInput(direction->getValueAsString());
            SignalingPorts* target = list(input, location);
            // Null only while not started, so notifications arriving then are dropped.
            if (target == nullptr) return;
            if (add) {
                target->addPort(name, port);
            } else {
                target->removePort(name);
            }
        });
    }
}

void SignalingImpl::itemAdded(gpio::GPIOVirtual* element)
{
    // Virtual GPIOs always go to the Local I/O lists, whatever their name.
    if (element != nullptr) bindPorts(*element, localIO, true);
}

void SignalingImpl::itemRemoved(gpio::GPIOVirtual* element)
{
    if (element != nullptr) bindPorts(*element, localIO, false);
}

void SignalingImpl::itemAdded(gpio::GPIOCard* element)
{
    if (element != nullptr) bindPorts(*element, cardLocation(element->getName()), true);
}

void SignalingImpl::itemRemoved(gpio::GPIOCard* element)
{
    if (element != nullptr) bindPorts(*element, cardLocation(element->getName()), false);
}

} // namespace signaling
