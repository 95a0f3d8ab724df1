#pragma once

// The keyboard plug-in object: loads the layouts of keyboard.xml, keeps one label editor per
// virtual desk, routes the external keyboard's scan codes to the current desk's editor (or the
// emulation bay's), switches between active editors on the LastKeyboard and NextKeyboard keys,
// publishes which editors are active and passes layout changes to every desk.

#include "Keyboard.h"
#include "KeyboardEventSink.h"
#include "KeyboardLayouts.h"

#include "qiro/Model.h"
#include "qiro/PluginLibrary.h"

#include <memory>
#include <set>
#include <vector>

namespace keyboard {

class QiroKeyboardImpl final : public qiro::PluginImpl<qiro::Plugin, QiroKeyboardImpl>,
                               public qiro::AttributeEventSink,
                               public KeyboardEventSink {
public:
    QiroKeyboardImpl() = default;
    ~QiroKeyboardImpl();
    QiroKeyboardImpl(const QiroKeyboardImpl&) = delete;
    QiroKeyboardImpl& operator=(const QiroKeyboardImpl&) = delete;

    qiro::PluginInfo getInfo() override;
    // False, with the reason on the debugger output and in the message log (when one runs), when
    // a service, the layout file or a model item is missing, or when the layouts have more keys
    // than a desk has key indicators; whatever was set up is undone then.
    bool start(qiro::Plugins* plugins) override;
    // Removes the sinks and the desk editors while the model they listen to still exists.
    void stop() override;
    std::wstring getName() override { return L"Keyboard"; }

    void attributeChanged(qiro::Attribute* attribute, qiro::Attribute* context) override;
    void keyboardActivated(Keyboard* keyboard) override;
    void keyboardDeactivated(Keyboard* keyboard) override;

    // For tests and diagnostics.
    const std::vector<std::unique_ptr<Keyboard>>& keyboards() const { return keyboards_; }
    Keyboard* current() const { return current_; }
    const KeyboardLayouts& layouts() const { return layouts_; }

private:
    void tearDown();
    void routeKey(const std::vector<long>& scanCode);
    void switchCurrent(int step);
    void publishActive();
    bool isActive(const Keyboard* keyboard) const;

    std::vector<std::unique_ptr<Keyboard>> keyboards_;
    std::vector<Keyboard*> activeKeyboards_;
    Keyboard* current_ = nullptr;
    std::set<long> lastKeyboardScanCodes_;
    std::set<long> nextKeyboardScanCodes_;
    KeyboardLayouts layouts_;
    qiro::Attribute* scanCode_ = nullptr;
    qiro::Attribute* layout_ = nullptr;
    qiro::Attribute* activeKeyboardsAttribute_ = nullptr;
    qiro::Attribute* emulationEnabled_ = nullptr;
    qiro::Attribute* emulationBayIndex_ = nullptr;
    bool listening_ = false;
};

} // namespace keyboard
