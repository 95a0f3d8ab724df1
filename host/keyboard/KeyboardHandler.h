#pragma once

// The host's handling of the keys the keyboard hook posts to the main thread: each press and
// release goes to the model's Keyboard\ExternalKeyboardScanCode; the pressed state of every
// virtual key goes to Keyboard\ExternalKeyboard:VirtualKeyValues (1 down, 2 held for 500 ms,
// 0 after a short and -1 after a long press) with Shift and Ctrl; each release feeds the
// typed-command detector. Also switches the emulation display on and off.
//
// Runs on the main thread only. Model attributes are looked up again at every use, so nothing
// dangles when "Status" stops. Nothing is swallowed: a failure of a model write or of a typed
// command (a diagnostic plug-in's start) goes on to the main loop, which reports it and ends the
// program; a release lets its key go even when an earlier step of it failed.

#include "HostServices.h"
#include "RepeatTimer.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>

namespace qiro {
class Plugins;
}

namespace host {

// Given every released virtual key (the typed-command detector).
using TypedCommandInput = std::function<void(qiro::Plugins* registry, unsigned virtualKey)>;

class KeyboardHandler final : public KeyboardService {
public:
    KeyboardHandler(RepeatTimerFactory& timers, TypedCommandInput typedCommand);
    ~KeyboardHandler();
    KeyboardHandler(const KeyboardHandler&) = delete;
    KeyboardHandler& operator=(const KeyboardHandler&) = delete;

    // message: WM_KEYDOWN or WM_KEYUP; code: what the hook passed in lParam.
    void handleKey(qiro::Plugins* registry, unsigned message, std::uintptr_t virtualKey, std::intptr_t code) override;
    // The key-repeat message: wParam the virtual key, lParam the serial of the press that started
    // the timer. A message for an earlier press of the key changes nothing.
    void repeatKey(std::uintptr_t wParam, std::intptr_t lParam) override;
    void toggleEmulation(qiro::Plugins* registry) override;
    void endLoop() override;

    bool isPressed(unsigned virtualKey) const { return presses_.count(virtualKey) != 0; }

private:
    struct Press {
        unsigned serial;
        std::unique_ptr<RepeatTimer> timer; // null when it could not be created
    };

    void trackModifiers(unsigned message, std::uintptr_t virtualKey);
    bool anyDown(std::initializer_list<unsigned> keys) const;
    void handleVirtualKey(qiro::Plugins* registry, unsigned message, std::uintptr_t virtualKey);

    RepeatTimerFactory& timers_;
    TypedCommandInput typedCommand_;
    std::map<unsigned, Press> presses_;
    std::set<std::uintptr_t> modifiersDown_;
    unsigned nextSerial_ = 1;
    qiro::Plugins* registry_ = nullptr; // the last registry a key came with
};

} // namespace host
