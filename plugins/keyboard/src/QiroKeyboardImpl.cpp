/*
 * Runs the keyboard plug-in. start gets the services, reads keyboard.xml and keeps the selected
 * layouts. It checks that every desk has enough key indicators, builds one editor per desk with
 * the GUI item at the same index, and binds to the Status attributes it reads and writes. Scan
 * code changes then arrive through attributeChanged and routeKey. Editors report themselves
 * through keyboardActivated and keyboardDeactivated, which keep activeKeyboards_ in activation
 * order, choose current_ and publish one flag per desk. tearDown undoes all of this; start calls
 * it before it begins and on every failure, and so do stop and the destructor.
 */
#include "QiroKeyboardImpl.h"

#include "AttributePathResolver.h"
#include "KeyRouting.h"
#include "ModelLookup.h"

#include "messagelog/MessageLog.h"
#include "qiro/Exception.h"
#include "qiro/FileRejection.h"
#include "qiro/Text.h"
#include "virtualdesk/VirtualDesk.h"
#include "xml/Xml.h"

#include <algorithm>
#include <stdexcept>

namespace keyboard {

namespace {

qiro::Attribute* statusAttribute(qiro::Item* status, const char* item, const char* child, const char* attribute)
{
    // Walks status, then its child item, then that item's child, then the named attribute, for
    // example Keyboard, Layout, Value.
    return requireAttribute(requireChild(requireChild(status, item), child), attribute);
}

// Every debugger line of this plug-in carries the "Keyboard: " prefix.
void say(const std::wstring& text) { qiro::debugOutput(L"Keyboard: " + text); }

// The level of the message log's entries for a rejected file, as the tables plug-in logs its own.
constexpr long rejectionLevel = 16;

// How many of the key indicators KeyboardInd_1 ... KeyboardInd_<wanted> the desk has, counted
// from the first until one is missing (the editor needs each of them).
std::size_t keyIndicatorCount(qiro::Item* desk, std::size_t wanted)
{
    // Counting stops at the first missing indicator and never goes past wanted. With KeyboardInd_1
    // to 3 present, 4 missing and wanted 60, the result is 3, even when KeyboardInd_5 exists.
    std::size_t count = 0;
    while (count < wanted && attributeOf(childItem(desk, "KeyboardInd_" + std::to_string(count + 1)), "Value") != nullptr)
        ++count;
    return count;
}

std::wstring keyCountRejection(const KeyboardLayoutRecord& layout, const std::string& deskName, std::size_t indicators)
{
    // With 3 indicators the text reads "3 (KeyboardInd_1 to KeyboardInd_3)"; with 0 it names the
    // missing first one.
    const std::wstring has = indicators == 0 ? std::wstring(L"0 (no KeyboardInd_1)")
                                             : std::to_wstring(indicators) + L" (KeyboardInd_1 to KeyboardInd_" +
                                                   std::to_wstring(indicators) + L")";
    return L"Layout '" + layout.name + L"' asks for " + std::to_wstring(layout.keyCount()) + L" keys; the model item '" +
           qiro::widen(deskName) + L"' has " + has + L"; the keyboard is not started";
}

} // namespace

// The editors and the sinks are removed even when stop was never called.
QiroKeyboardImpl::~QiroKeyboardImpl() { tearDown(); }

qiro::PluginInfo QiroKeyboardImpl::getInfo()
{
    qiro::PluginInfo info;
    // These four are required; start fails when any of them gives no service.
    for (const wchar_t* name : {L"VirtualDesk", L"Status", L"Xml", L"GraphicalUI"}) info.dependencies.insert(name);
    // Started first when there is one, so that a rejected keyboard.xml reaches it.
    info.dependencies.insert(qiro::DependencyEntry(L"MessageLog", qiro::DependencyWeak));
    return info;
}

bool QiroKeyboardImpl::start(qiro::Plugins* plugins)
{
    // A second start must not keep the editors, sinks or cached paths of the first one.
    tearDown();
    // path stays empty until the file name is known, so rejections raised before then carry no
    // file place.
    std::wstring path;
    messagelog::MessageLog* messageLog = nullptr;
    // A failure of the start names keyboard.xml and goes to the message log, when one runs, as
    // well as to the debugger output.
    const auto reject = [&](const std::wstring& text) {
        try {
            const std::wstring placed = path.empty() ? text : text + qiro::placeSuffix(text, path, L"");
            say(placed);
            if (messageLog != nullptr) messageLog->log(rejectionLevel, getName(), placed);
        } catch (...) {
            // Reporting the failure must not become one.
        }
    };
    try {
        // The message log is fetched first so that every later failure can reach it. It may be
        // null because the dependency is weak.
        messageLog = qiro::getService<messagelog::MessageLog>(plugins, L"MessageLog");
        // The shared resolver gets the registry before any editor is built with it.
        attributePathResolver().setPlugins(plugins);

        auto* xmlService = qiro::getService<xml::Xml>(plugins, L"Xml");
        auto* virtualDesk = qiro::getService<virtualdesk::VirtualDesk>(plugins, L"VirtualDesk");
        qiro::Item* gui = qiro::getService<qiro::Item>(plugins, L"GraphicalUI");
        qiro::Item* status = qiro::getService<qiro::Item>(plugins, L"Status");
        if (xmlService == nullptr || virtualDesk == nullptr || gui == nullptr || status == nullptr) {
            // The throw is caught below, reported with "start failed: " and followed by tearDown.
            throw std::runtime_error("a service it needs (Xml, VirtualDesk, GraphicalUI, Status) is not started");
        }

        path = plugins->getSetting(L"MainDirectory") + L"\\system\\keyboard\\keyboard.xml";
        auto document = xmlService->createDocument();
        document->load(path);
        auto root = document->getRootNode(L"Keyboards");
        // Each problem from layout selection is reported, but start only fails when no layout is
        // left at all.
        KeyboardFile file = readKeyboardFile(*root);
        LayoutSelection selection = selectLayouts(file.layouts);
        for (const std::wstring& problem : selection.problems) reject(problem);
        if (selection.layouts.empty()) {
            tearDown();
            return false;
        }
        // The layouts are kept before the editors are built, because the editors are given
        // layouts_ and not the local selection.
        layouts_ = std::move(selection.layouts);
        lastKeyboardScanCodes_ = std::move(file.lastKeyboardScanCodes);
        nextKeyboardScanCodes_ = std::move(file.nextKeyboardScanCodes);

        // Every editor is sized by the layout whose name sorts first; the others match it.
        const KeyboardLayoutRecord& first = layouts_.begin()->second;
        qiro::ItemCollection* desks = virtualDesk->getDesks();
        qiro::ItemCollection* guiItems = gui->getItems();
        if (desks == nullptr || guiItems == nullptr) throw std::runtime_error("no desks or no GUI items");
        // Every desk is checked before any editor is built, so a short desk leaves no editors
        // behind. For example, a 60-key layout and a desk with 59 indicators stop the whole start.
        for (unsigned i = 0; i < desks->getItemCount(); ++i) {
            qiro::Item* desk = desks->getItem(i);
            if (desk == nullptr) continue; // the editor names it
            const std::size_t indicators = keyIndicatorCount(desk, first.keyCount());
            if (indicators < first.keyCount()) {
                reject(keyCountRejection(first, desk->getName(), indicators));
                tearDown();
                return false;
            }
        }
        // GUI items are indexed like desks: the i-th GUI item is treated as the i-th desk's. A
        // missing GUI item fails the start, while a null desk is passed on as it is.
        for (unsigned i = 0; i < desks->getItemCount(); ++i) {
            qiro::Item* guiItem = guiItems->getItem(i);
            if (guiItem == nullptr) throw std::runtime_error("desk " + std::to_string(i) + " has no GUI item");
            // Every editor reports its activation to this object and gets its key and level counts
            // from the first layout.
            keyboards_.push_back(std::make_unique<Keyboard>(this, desks->getItem(i), guiItem, first.keyCount(),
                                                            first.levelCount(), layouts_, attributePathResolver()));
        }

        // If one of these is missing, the failure takes the same catch-and-teardown path as the
        // others.
        scanCode_ = statusAttribute(status, "Keyboard", "ExternalKeyboardScanCode", "Value");
        layout_ = statusAttribute(status, "Keyboard", "Layout", "Value");
        activeKeyboardsAttribute_ = statusAttribute(status, "Keyboard", "ActiveKeyboards", "Value");
        emulationEnabled_ = statusAttribute(status, "Gui", "DisplayMode", "EmulationEnabled");
        emulationBayIndex_ = statusAttribute(status, "Gui", "DisplayMode", "EmulationBayIndex");

        // One 0 per editor, created before publishActive writes single elements with setValueAt.
        activeKeyboardsAttribute_->setValue(std::vector<long>(keyboards_.size(), 0));
        const std::wstring layoutName = layout_->getValueAsString();
        // Each desk starts in the layout currently chosen in Status.
        for (const auto& keyboard : keyboards_) keyboard->layoutAttribute()->setValue(layoutName);

        // The sinks are added last, and listening_ is set only here, so tearDown removes only
        // sinks that were actually added.
        scanCode_->addEventSink(this);
        layout_->addEventSink(this);
        listening_ = true;
        return true;
    } catch (const qiro::Exception& error) {
        reject(L"start failed: " + error.getMessage());
    } catch (const std::exception& error) {
        reject(L"start failed: " + qiro::widen(error.what()));
    } catch (...) {
        reject(L"start failed");
    }
    // Every failing path ends here, leaving the object as it was before start.
    tearDown();
    return false;
}

void QiroKeyboardImpl::stop() { tearDown(); }

void QiroKeyboardImpl::tearDown()
{
    // Without this flag, a teardown after a failed or never-run start would call into null
    // attributes.
    if (listening_) {
        scanCode_->removeEventSink(this);
        layout_->removeEventSink(this);
        listening_ = false;
    }
    activeKeyboards_.clear();
    current_ = nullptr;
    // activeKeyboards_ and current_ are cleared first, so no raw pointer into keyboards_ outlives
    // the editors.
    keyboards_.clear(); // each editor removes its own sinks
    layouts_.clear();
    lastKeyboardScanCodes_.clear();
    nextKeyboardScanCodes_.clear();
    // Once these are null, attributeChanged matches nothing and publishActive returns at once.
    scanCode_ = layout_ = activeKeyboardsAttribute_ = emulationEnabled_ = emulationBayIndex_ = nullptr;
    attributePathResolver().clearCache();
}

void QiroKeyboardImpl::attributeChanged(qiro::Attribute* attribute, qiro::Attribute*)
{
    // Called from the model's notification loop in another library: nothing may escape.
    try {
        // After tearDown, scanCode_ is null, so without this check a null attribute would be taken
        // for a scan code.
        if (attribute == nullptr) return;
        if (attribute == scanCode_) {
            routeKey(scanCode_->getValueAsLongVector());
        } else if (attribute == layout_) {
            // A layout chosen in Status is passed to every desk's own layout attribute, not to the
            // editors directly.
            const std::wstring name = layout_->getValueAsString();
            for (const auto& keyboard : keyboards_) keyboard->layoutAttribute()->setValue(name);
        }
    } catch (const std::exception& error) {
        say(L"a key could not be handled (" + qiro::widen(error.what()) + L")");
    } catch (...) {
        say(L"a key could not be handled");
    }
}

void QiroKeyboardImpl::routeKey(const std::vector<long>& scanCode)
{
    // The value is [code, state]; a shorter vector is ignored.
    if (scanCode.size() < 2) return;
    const long code = scanCode[0];
    const long state = scanCode[1];
    // Only a press (state 1) switches editors. A code listed in both sets switches back and then
    // forward. The key is still routed afterwards, to the newly current editor.
    if (state == 1 && lastKeyboardScanCodes_.count(code) != 0) switchCurrent(-1);
    if (state == 1 && nextKeyboardScanCodes_.count(code) != 0) switchCurrent(+1);

    Keyboard* target = current_;
    // In emulation mode the emulation bay's editor gets the key instead of current_, and only
    // while that editor is active. An out-of-range bay drops the key.
    if (emulationEnabled_ != nullptr && emulationEnabled_->getValueAsLong() == 1) {
        const long bay = emulationBayIndex_->getValueAsLong();
        if (bay < 0 || static_cast<std::size_t>(bay) >= keyboards_.size()) return;
        target = keyboards_[static_cast<std::size_t>(bay)].get();
        if (!isActive(target)) return;
    }
    // target is null when no editor is active.
    if (target != nullptr) target->handleScanCode(code, state);
}

void QiroKeyboardImpl::switchCurrent(int step)
{
    // Without a current editor there is nothing to step from.
    if (current_ == nullptr) return;
    std::vector<bool> active(keyboards_.size());
    std::size_t currentIndex = 0;
    for (std::size_t i = 0; i < keyboards_.size(); ++i) {
        active[i] = isActive(keyboards_[i].get());
        if (keyboards_[i].get() == current_) currentIndex = i;
    }
    // nearestActive does not wrap around. With desks 0 to 3, only 0 and 2 active and current 2, a
    // +1 step keeps 2.
    current_ = keyboards_[nearestActive(active, currentIndex, step)].get();
}

bool QiroKeyboardImpl::isActive(const Keyboard* keyboard) const
{
    // A linear search over the active editors, which are kept in activation order.
    return std::find(activeKeyboards_.begin(), activeKeyboards_.end(), keyboard) != activeKeyboards_.end();
}

void QiroKeyboardImpl::keyboardActivated(Keyboard* keyboard)
{
    // Bound again while listed (another label chosen): it keeps its place.
    if (!isActive(keyboard)) activeKeyboards_.push_back(keyboard);
    // Only the first editor to become active is made current; later ones leave current_ alone.
    if (activeKeyboards_.size() == 1) current_ = keyboard;
    publishActive();
}

void QiroKeyboardImpl::keyboardDeactivated(Keyboard* keyboard)
{
    const auto found = std::find(activeKeyboards_.begin(), activeKeyboards_.end(), keyboard);
    if (found != activeKeyboards_.end()) activeKeyboards_.erase(found);
    // When the current editor goes, the earliest-activated remaining one takes over, or none if
    // the list is empty.
    if (current_ == keyboard) current_ = activeKeyboards_.empty() ? nullptr : activeKeyboards_.front();
    publishActive();
}

void QiroKeyboardImpl::publishActive()
{
    // Null before start and after tearDown, when there is nothing to publish.
    if (activeKeyboardsAttribute_ == nullptr) return;
    for (std::size_t i = 0; i < keyboards_.size(); ++i) {
        // With three editors of which 0 and 2 are active, the attribute becomes [1, 0, 1].
        activeKeyboardsAttribute_->setValueAt(static_cast<unsigned>(i), isActive(keyboards_[i].get()) ? 1 : 0);
    }
}

} // namespace keyboard
