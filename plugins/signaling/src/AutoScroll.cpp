/*
 * Keeps the repeat state of the Up and Down buttons and drives it from one shared periodic event.
 * The constructor finds or creates that event and subscribes to it, and the destructor
 * unsubscribes. Button changes set or clear the two flags, and each tick calls the derived class's
 * scrollUp or scrollDown as many times as nextMoves returns.
 */
#include "AutoScroll.h"

#include "FailureReport.h"

namespace signaling {

namespace {

events::Event* autoScrollEvent(events::Events& events)
{
    events::PeriodicEventCollection* periodic = events.getPeriodicEvents();
    const std::string name = "AutoScroll::Update";
    return periodic->contains(name) ? periodic->get(name) : periodic->createEvent(name, 100);
}

} // namespace

AutoScroll::AutoScroll(events::Events& events) : periodicEvent_(autoScrollEvent(events))
{
    if (periodicEvent_ != nullptr) periodicEvent_->addEventSink(this);
}

AutoScroll::~AutoScroll()
{
    if (periodicEvent_ != nullptr) periodicEvent_->removeEventSink(this);
}

void AutoScroll::eventFired(void*)
{
    guarded(L"auto-scroll", [this] { tick(); });
}

int AutoScroll::nextMoves()
{
    // The post-increment reads the old count, so step_ grows after the second, fourth, sixth tick.
    // From counter 0 and step 1 the ticks give 1, 2, 2, 3, 3.
    const int count = counter_++;
    if (count % 2 == 1) ++step_;
    return step_;
}

void AutoScroll::tick()
{
    if (upActive_) {
        for (int moves = nextMoves(); moves > 0; --moves) scrollUp();
    } else if (downActive_) {
        for (int moves = nextMoves(); moves > 0; --moves) scrollDown();
    }
}

void AutoScroll::upPressed(long value) { buttonChanged(value, upActive_, downActive_, &AutoScroll::scrollUp); }

void AutoScroll::downPressed(long value) { buttonChanged(value, downActive_, upActive_, &AutoScroll::scrollDown); }

// A value of 1 scrolls once and returns early, so a repeat already running is neither stopped nor
// restarted.
void AutoScroll::buttonChanged(long value, bool& active, bool& otherActive, void (AutoScroll::*scroll)())
{
    if (value == 1) {
        (this->*scroll)();
        return;
    }
    otherActive = false;
    active = value == 2;
    if (active) {
        // Restarting the count and step makes each new hold begin again at one move per tick.
        counter_ = 0;
        step_ = 1;
    }
}

} // namespace signaling
