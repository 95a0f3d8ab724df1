#include "KeyboardHandler.h"

#include "AttributePath.h"
#include "qiro/Model.h"
#include "qiro/Plugin.h"
#include "qiro/PluginLibrary.h"

#include <exception>
#include <initializer_list>
#include <vector>

namespace host {

namespace {

// Windows message and virtual-key numbers, kept here so the logic needs no <windows.h>.
constexpr unsigned messageKeyDown = 0x0100;
constexpr unsigned messageKeyUp = 0x0101;
constexpr unsigned keyShift = 0x10, keyLeftShift = 0xA0, keyRightShift = 0xA1;
constexpr unsigned keyControl = 0x11, keyLeftControl = 0xA2, keyRightControl = 0xA3;

// The attribute `name` of the item reached from the "Status" root through `path`; null when
// "Status" is not started or any step is missing.
qiro::Attribute* statusAttribute(qiro::Plugins* registry, const std::vector<std::string>& path, const char* name)
{
    return findAttribute(qiro::getService<qiro::Item>(registry, L"Status"), path, name);
}

qiro::Attribute* virtualKeyValues(qiro::Plugins* registry)
{
    return statusAttribute(registry, {"Keyboard", "ExternalKeyboard"}, "VirtualKeyValues");
}

// setValueAt only inside the vector.
void setVirtualKey(qiro::Attribute* values, std::uintptr_t virtualKey, long value)
{
    if (values == nullptr || virtualKey >= values->getValueAsLongVector().size()) return;
    values->setValueAt(static_cast<unsigned>(virtualKey), value);
}

// Runs one step of the key handling; a failure is named on the debugger output and passed on
// to the main loop, which reports it and ends the program, as for every call into a plug-in.
template <class Action>
void reported(const wchar_t* what, Action action)
{
    try {
        action();
    } catch (...) {
        qiro::debugOutput(std::wstring(L"KeyboardHandler: ") + what + L" failed");
        throw;
    }
}

} // namespace

KeyboardHandler::KeyboardHandler(RepeatTimerFactory& timers, TypedCommandInput typedCommand)
    : timers_(timers), typedCommand_(std::move(typedCommand))
{
}

KeyboardHandler::~KeyboardHandler() { presses_.clear(); }

void KeyboardHandler::endLoop() { presses_.clear(); }

bool KeyboardHandler::anyDown(std::initializer_list<unsigned> keys) const
{
    for (unsigned key : keys) {
        if (modifiersDown_.count(key) != 0) return true;
    }
    return false;
}

void KeyboardHandler::trackModifiers(unsigned message, std::uintptr_t virtualKey)
{
    // Posted messages leave GetKeyState alone: the handler keeps its own record of the
    // modifier keys, in the generic and the left/right forms a low-level hook reports.
    static const std::set<std::uintptr_t> modifiers = {keyShift,   keyLeftShift,   keyRightShift,
                                                       keyControl, keyLeftControl, keyRightControl};
    if (modifiers.count(virtualKey) == 0) return;
    if (message == messageKeyDown) {
        modifiersDown_.insert(virtualKey);
    } else {
        modifiersDown_.erase(virtualKey);
    }
}

void KeyboardHandler::handleKey(qiro::Plugins* registry, unsigned message, std::uintptr_t virtualKey,
                                std::intptr_t code)
{
    if (message != messageKeyDown && message != messageKeyUp) return;
    trackModifiers(message, virtualKey);
    const bool down = message == messageKeyDown;
    if (qiro::getService<qiro::Item>(registry, L"Status") == nullptr) {
        // Nothing is written; a key pressed while "Status" ran is still let go.
        if (!down) presses_.erase(static_cast<unsigned>(virtualKey));
        return;
    }
    registry_ = registry;
    // The release step runs whatever failed before it, so no key stays held; the first failure
    // then goes on.
    std::exception_ptr failure;
    try {
        reported(L"a key", [&] {
            if (qiro::Attribute* scanCode = statusAttribute(registry, {"Keyboard", "ExternalKeyboardScanCode"}, "Value")) {
                scanCode->setValue(std::vector<long>{static_cast<long>(code), down ? 1L : 0L});
            }
        });
        if (!down && typedCommand_) {
            reported(L"a typed command", [&] { typedCommand_(registry, static_cast<unsigned>(virtualKey)); });
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // A press that failed is not recorded: there is nothing to let go later.
    if (down && failure) std::rethrow_exception(failure);
    try {
        reported(down ? L"a key press" : L"a key release", [&] { handleVirtualKey(registry, message, virtualKey); });
    } catch (...) {
        if (!failure) throw;
    }
    if (failure) std::rethrow_exception(failure);
}

void KeyboardHandler::handleVirtualKey(qiro::Plugins* registry, unsigned message, std::uintptr_t virtualKey)
{
    const auto key = static_cast<unsigned>(virtualKey);
    if (message == messageKeyDown) {
        // The keyboard's own auto-repeat finds the entry and changes nothing.
        if (presses_.count(key) != 0) return;
        if (auto* shift = statusAttribute(registry, {"Keyboard", "ExternalKeyboard"}, "Shift")) {
            shift->setValue(anyDown({keyShift, keyLeftShift, keyRightShift}) ? 1L : 0L);
        }
        if (auto* ctrl = statusAttribute(registry, {"Keyboard", "ExternalKeyboard"}, "Ctrl")) {
            ctrl->setValue(anyDown({keyControl, keyLeftControl, keyRightControl}) ? 1L : 0L);
        }
        setVirtualKey(virtualKeyValues(registry), virtualKey, 1);
        // The entry exists even without a timer, so the release still writes 0.
        const unsigned serial = nextSerial_++;
        presses_[key] = Press{serial, timers_.start(key, serial)};
        return;
    }
    const auto press = presses_.find(key);
    if (press == presses_.end()) return;
    presses_.erase(press); // cancels the timer, waiting for a running callback
    qiro::Attribute* values = virtualKeyValues(registry);
    if (values == nullptr || virtualKey >= values->getValueAsLongVector().size()) return;
    const bool held = values->getValueAsLongVector()[virtualKey] == 2;
    setVirtualKey(values, virtualKey, held ? -1 : 0);
}

void KeyboardHandler::repeatKey(std::uintptr_t wParam, std::intptr_t lParam)
{
    const auto press = presses_.find(static_cast<unsigned>(wParam));
    // Released already, or pressed again since: the message belongs to an earlier press.
    if (press == presses_.end() || static_cast<std::intptr_t>(press->second.serial) != lParam) return;
    reported(L"a held key", [&] { setVirtualKey(virtualKeyValues(registry_), wParam, 2); });
}

void KeyboardHandler::toggleEmulation(qiro::Plugins* registry)
{
    reported(L"toggling the emulation", [&] {
        qiro::Attribute* enabled = statusAttribute(registry, {"Gui", "DisplayMode"}, "EmulationEnabled");
        if (enabled == nullptr) return;
        const bool wasOff = enabled->getValueAsLong() == 0;
        enabled->setValue(wasOff ? 1L : 0L);
        if (!wasOff) return;
        if (qiro::Attribute* cursor = statusAttribute(registry, {"Gui", "CursorVisible"}, "Value")) cursor->setValue(1L);
    });
}

} // namespace host
