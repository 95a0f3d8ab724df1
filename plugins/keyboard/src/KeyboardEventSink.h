#pragma once

// How a desk's label editor tells the plug-in that it became active (bound to its targets) or
// inactive.

namespace keyboard {

class Keyboard;

class KeyboardEventSink {
public:
    virtual void keyboardActivated(Keyboard* keyboard) = 0;
    virtual void keyboardDeactivated(Keyboard* keyboard) = 0;

protected:
    ~KeyboardEventSink() = default;
};

} // namespace keyboard
