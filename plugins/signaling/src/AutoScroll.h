#pragma once

// Moving the selection while the GPIO screen's Up or Down button is held. A button value of 2
// (held) starts repeating on the periodic event "AutoScroll::Update": 1, 2, 2, 3, 3, 4, ... moves
// per tick; 1 moves once; any other value ends the repeat.

#include "events/Events.h"

namespace signaling {

class AutoScroll : public events::EventSink {
public:
    // Takes the periodic event "AutoScroll::Update" (created with period 100 when missing).
    explicit AutoScroll(events::Events& events);
    AutoScroll(const AutoScroll&) = delete;
    AutoScroll& operator=(const AutoScroll&) = delete;

    // A tick of the periodic event; never throws.
    void eventFired(void* parameter) override;
    virtual ~AutoScroll();
    virtual void scrollUp() = 0;
    virtual void scrollDown() = 0;

protected:
    // The new value of the Up or Down button.
    void upPressed(long value);
    void downPressed(long value);

private:
    void tick();
    // 1 scrolls once; 2 starts repeating from one move; anything else stops. Either ends the
    // other button's repeat.
    void buttonChanged(long value, bool& active, bool& otherActive, void (AutoScroll::*scroll)());
    // The moves of this tick while a button is held.
    int nextMoves();

    events::Event* periodicEvent_;
    bool upActive_ = false;
    bool downActive_ = false;
    int step_ = 1;
    int counter_ = 0;
};

} // namespace signaling
