// The host's key handling over the "Status" stand-in loaded with the demo installation's model:
// scan codes, the virtual-key values with their long-press marker, Shift and Ctrl, the typed-
// command input, late and stale repeat messages, and the emulation switch. Repeat timers are
// fakes that the tests fire by hand, as the main loop would on the timer's message.

#include "KeyboardHandler.h"

#include "status/StatusPlugin.h"

#include "qiro_test/FakePlugins.h"
#include "qiro_test/paths.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include <windows.h>

namespace {

// The keys the tests press, each with the code passed as lParam alongside it. The scan-code
// attribute is expected to read {code, 1} after a press and {code, 0} after a release.
constexpr unsigned keyA = 0x41, keyC = 0x43;
constexpr long codeA = 30, codeC = 46;

// Records every start request so that a test can later deliver any press's repeat message by hand.
// alive counts the timers not yet destroyed, which shows when the handler cancels a timer by
// dropping it.
class FakeTimers final : public host::RepeatTimerFactory {
public:
    struct Started {
        unsigned virtualKey;
        unsigned serial;
    };
    // Holds a reference to the factory's counter, so the factory must outlive every Timer. The
    // fixture declares timers_ before handler_, so the handler and its timers go first.
    class Timer final : public host::RepeatTimer {
    public:
        explicit Timer(int& alive) : alive_(alive) { ++alive_; }
        ~Timer() override { --alive_; }

    private:
        int& alive_;
    };

    // Records the request before checking failing, so started grows even when null is returned.
    // That lets a test check that a start was asked for at all.
    std::unique_ptr<host::RepeatTimer> start(unsigned virtualKey, unsigned serial) override
    {
        started.push_back({virtualKey, serial});
        if (failing) return nullptr;
        return std::make_unique<Timer>(alive);
    }

    std::vector<Started> started;
    int alive = 0;
    bool failing = false;
};

// Records every value a long-vector attribute is given.
class VectorRecorder final : public qiro::AttributeEventSink {
public:
    explicit VectorRecorder(qiro::Attribute* attribute) : attribute_(attribute) { attribute_->addEventSink(this); }
    ~VectorRecorder() { attribute_->removeEventSink(this); }
    VectorRecorder(const VectorRecorder&) = delete;
    VectorRecorder& operator=(const VectorRecorder&) = delete;
    // Reads the value back at each change notification, so values holds one entry per write, in
    // order.
    void attributeChanged(qiro::Attribute* attribute, qiro::Attribute*) override
    {
        values.push_back(attribute->getValueAsLongVector());
    }
    std::vector<std::vector<long>> values;

private:
    qiro::Attribute* attribute_;
};

class KeyboardHandler : public testing::Test {
protected:
    void SetUp() override
    {
        // Status loads its model from this installation. It is started before it is registered, so
        // every lookup the handler makes finds a started plug-in.
        registry_.settings[L"MainDirectory"] = qiro_test::sourcePath(L"demo/installation");
        ASSERT_TRUE(status_.start(&registry_));
        registry_.plugins[L"Status"] = &status_;
    }
    void TearDown() override
    {
        // endLoop runs first so that the remaining timers and presses are dropped while Status and
        // its attributes still exist.
        handler_.endLoop();
        status_.stop();
    }

    // Looks the attribute up afresh from Status's model on every call, as the handler does, so no
    // pointer is kept across tests.
    qiro::Attribute* attribute(const char* item, const char* child, const char* name)
    {
        return status_.getRootItem()->getItems()->get(item)->getItems()->get(child)->getAttributes()->get(name);
    }
    qiro::Attribute* scanCode() { return attribute("Keyboard", "ExternalKeyboardScanCode", "Value"); }
    qiro::Attribute* virtualKeys() { return attribute("Keyboard", "ExternalKeyboard", "VirtualKeyValues"); }
    // at() throws when the vector is shorter than the key, which fails the test instead of reading
    // past the end.
    long virtualKey(unsigned key) { return virtualKeys()->getValueAsLongVector().at(key); }

    void down(unsigned key, long code) { handler_.handleKey(&registry_, WM_KEYDOWN, key, code); }
    void up(unsigned key, long code) { handler_.handleKey(&registry_, WM_KEYUP, key, code); }
    // The timer's message as the main loop passes it on.
    void fire(const FakeTimers::Started& timer) { handler_.repeatKey(timer.virtualKey, timer.serial); }

    qiro_test::FakePlugins registry_;
    status::StatusPlugin status_;
    FakeTimers timers_;
    std::vector<unsigned> typed_;
    bool typedCommandThrows_ = false;
    // Declared last, so it is built after timers_ and destroyed before it. The lambda records each
    // released key and throws only while typedCommandThrows_ is set.
    host::KeyboardHandler handler_{timers_, [this](qiro::Plugins*, unsigned key) {
                                       typed_.push_back(key);
                                       if (typedCommandThrows_) throw std::runtime_error("a diagnostic plug-in's start");
                                   }};
};

// A sink of another plug-in on a model attribute that fails on every change.
class ThrowingSink final : public qiro::AttributeEventSink {
public:
    explicit ThrowingSink(qiro::Attribute* attribute) : attribute_(attribute) { attribute_->addEventSink(this); }
    ~ThrowingSink() { attribute_->removeEventSink(this); }
    ThrowingSink(const ThrowingSink&) = delete;
    ThrowingSink& operator=(const ThrowingSink&) = delete;
    void attributeChanged(qiro::Attribute*, qiro::Attribute*) override { throw std::runtime_error("a sink failed"); }

private:
    qiro::Attribute* attribute_;
};

// A press writes 1 into the key's slot and starts exactly one timer. The release writes 0,
// destroys that timer and only then feeds the typed-command input.
TEST_F(KeyboardHandler, ShortPressWritesOneThenZero)
{
    VectorRecorder codes(scanCode());
    VectorRecorder keys(virtualKeys());
    down(keyA, codeA);
    EXPECT_EQ(virtualKey(keyA), 1);
    ASSERT_EQ(timers_.started.size(), 1u);
    EXPECT_EQ(timers_.started[0].virtualKey, keyA);
    EXPECT_EQ(timers_.alive, 1);
    EXPECT_TRUE(typed_.empty());

    up(keyA, codeA);
    EXPECT_EQ(virtualKey(keyA), 0);
    EXPECT_EQ(timers_.alive, 0);
    // The scan-code attribute is written twice here: once on the press and once on the release.
    EXPECT_EQ(codes.values, (std::vector<std::vector<long>>{{codeA, 1}, {codeA, 0}}));
    EXPECT_EQ(keys.values.size(), 2u);
    EXPECT_EQ(typed_, std::vector<unsigned>{keyA});
}

TEST_F(KeyboardHandler, HoldingMarksTheKeyAndItsRelease)
{
    VectorRecorder codes(scanCode());
    down(keyA, codeA);
    // The key is already pressed, so no second timer is started; only the scan code is written
    // again.
    down(keyA, codeA); // the keyboard's own repeat: scan code again, nothing else
    EXPECT_EQ(timers_.started.size(), 1u);
    EXPECT_EQ(codes.values.size(), 2u);
    fire(timers_.started[0]);
    // The repeat message of the current press turns 1 into 2. A later auto-repeat keeps 2, and a
    // release after a hold writes -1 instead of 0.
    EXPECT_EQ(virtualKey(keyA), 2);
    down(keyA, codeA);
    EXPECT_EQ(virtualKey(keyA), 2);
    up(keyA, codeA);
    EXPECT_EQ(virtualKey(keyA), -1);
}

// A repeat message is applied only while its key is pressed and its serial matches the current
// press.
TEST_F(KeyboardHandler, RepeatMessagesOfAnEarlierPressChangeNothing)
{
    down(keyA, codeA);
    up(keyA, codeA);
    fire(timers_.started[0]); // arrived after the release
    EXPECT_EQ(virtualKey(keyA), 0);

    down(keyA, codeA); // pressed again quickly: the old message must not mark it held
    // This message carries the first press's serial, so the second press stays at 1 until its own
    // timer fires.
    fire(timers_.started[0]);
    EXPECT_EQ(virtualKey(keyA), 1);
    ASSERT_EQ(timers_.started.size(), 2u);
    EXPECT_NE(timers_.started[1].serial, timers_.started[0].serial);
    fire(timers_.started[1]);
    EXPECT_EQ(virtualKey(keyA), 2);
}

TEST_F(KeyboardHandler, ShiftAndCtrlComeFromTheKeyMessages)
{
    struct Case {
        unsigned modifier;
        long shift, ctrl;
    };
    const Case cases[] = {{VK_SHIFT, 1, 0},   {VK_LSHIFT, 1, 0},   {VK_RSHIFT, 1, 0},
                          {VK_CONTROL, 0, 1}, {VK_LCONTROL, 0, 1}, {VK_RCONTROL, 0, 1}};
    qiro::Attribute* shift = attribute("Keyboard", "ExternalKeyboard", "Shift");
    qiro::Attribute* ctrl = attribute("Keyboard", "ExternalKeyboard", "Ctrl");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.modifier);
        // The modifier's own press goes through handleKey like any key; the handler learns Shift
        // and Ctrl only from these messages.
        down(c.modifier, 0x1D);
        down(keyC, codeC);
        EXPECT_EQ(shift->getValueAsLong(), c.shift);
        EXPECT_EQ(ctrl->getValueAsLong(), c.ctrl);
        up(keyC, codeC);
        up(c.modifier, 0x1D);
        down(keyC, codeC);
        EXPECT_EQ(shift->getValueAsLong(), 0);
        EXPECT_EQ(ctrl->getValueAsLong(), 0);
        up(keyC, codeC);
    }
}

TEST_F(KeyboardHandler, KeysOutsideTheVectorOnlyReportTheirScanCode)
{
    const std::vector<long> before = virtualKeys()->getValueAsLongVector();
    // A key 44 past the vector's end: its scan code is written and a timer is started, since
    // started.at(0) must exist. Firing and releasing it still leave the vector unchanged.
    const unsigned outside = static_cast<unsigned>(before.size()) + 44;
    down(outside, 99);
    EXPECT_EQ(scanCode()->getValueAsLongVector(), (std::vector<long>{99, 1}));
    fire(timers_.started.at(0));
    up(outside, 99);
    EXPECT_EQ(scanCode()->getValueAsLongVector(), (std::vector<long>{99, 0}));
    EXPECT_EQ(virtualKeys()->getValueAsLongVector(), before);
}

TEST_F(KeyboardHandler, AKeyWithoutTimerIsStillReleased)
{
    // Every start now returns null. The press is still recorded and its release still writes 0.
    timers_.failing = true;
    down(keyA, codeA);
    EXPECT_EQ(virtualKey(keyA), 1);
    up(keyA, codeA);
    EXPECT_EQ(virtualKey(keyA), 0);
}

TEST_F(KeyboardHandler, EndOfTheLoopCancelsEveryTimer)
{
    down(keyA, codeA);
    down(keyC, codeC);
    EXPECT_EQ(timers_.alive, 2);
    // Destroying the presses destroys their timers, so alive drops from 2 to 0.
    handler_.endLoop();
    EXPECT_EQ(timers_.alive, 0);
    EXPECT_FALSE(handler_.isPressed(keyA));
}

TEST_F(KeyboardHandler, WithoutStatusNothingHappens)
{
    // With no "Status" in the registry, nothing is started, typed or written. The fixture still
    // reads status_ directly, and the attributes show no write reached them.
    registry_.plugins.erase(L"Status");
    down(keyA, codeA);
    up(keyA, codeA);
    handler_.toggleEmulation(&registry_);
    EXPECT_TRUE(timers_.started.empty());
    EXPECT_TRUE(typed_.empty());
    EXPECT_EQ(scanCode()->getValueAsLongVector(), (std::vector<long>{0, 0}));
    EXPECT_EQ(attribute("Gui", "DisplayMode", "EmulationEnabled")->getValueAsLong(), 0);
}

// A failure on a release goes on to the main loop (which reports it and ends the program), and
// the release still lets the key go: its timer is cancelled and its value written.
TEST_F(KeyboardHandler, AFailingReleasePassesItsFailureOnAndStillLetsTheKeyGo)
{
    struct Case {
        const char* what;
        bool typedCommandThrows;
        bool scanCodeSinkThrows;
    };
    const Case cases[] = {{"typed command", true, false}, {"scan-code write", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        down(keyA, codeA);
        // back() is this press's timer in each round, so the key is held and its release should
        // write -1.
        fire(timers_.started.back()); // held: the release writes -1
        typedCommandThrows_ = c.typedCommandThrows;
        // The sink exists only in its own case. It is reset before the next round's press, which
        // would otherwise throw too.
        std::optional<ThrowingSink> failing;
        if (c.scanCodeSinkThrows) failing.emplace(scanCode());
        EXPECT_THROW(up(keyA, codeA), std::runtime_error);
        failing.reset();
        typedCommandThrows_ = false;
        // In both cases the failure still leaves the key released, its timer gone and -1 written.
        EXPECT_FALSE(handler_.isPressed(keyA));
        EXPECT_EQ(timers_.alive, 0);
        EXPECT_EQ(virtualKey(keyA), -1);
    }
}

TEST_F(KeyboardHandler, AFailingPressPassesItsFailureOnAndHoldsNothing)
{
    {
        ThrowingSink failing(scanCode());
        // The failing scan-code write on a press leaves no press recorded, no timer alive and the
        // slot at 0.
        EXPECT_THROW(down(keyA, codeA), std::runtime_error);
    }
    EXPECT_FALSE(handler_.isPressed(keyA));
    EXPECT_EQ(timers_.alive, 0);
    EXPECT_EQ(virtualKey(keyA), 0);
}

TEST_F(KeyboardHandler, AFailingEmulationSwitchPassesItsFailureOn)
{
    ThrowingSink failing(attribute("Gui", "DisplayMode", "EmulationEnabled"));
    EXPECT_THROW(handler_.toggleEmulation(&registry_), std::runtime_error);
}

TEST_F(KeyboardHandler, ToggleEmulationShowsTheCursorOnlyWhenSwitchingOn)
{
    qiro::Attribute* enabled = attribute("Gui", "DisplayMode", "EmulationEnabled");
    qiro::Attribute* cursor = attribute("Gui", "CursorVisible", "Value");
    // Switching on sets both EmulationEnabled and CursorVisible to 1. Switching off only clears
    // EmulationEnabled, so the 0 set by hand stays.
    handler_.toggleEmulation(&registry_);
    EXPECT_EQ(enabled->getValueAsLong(), 1);
    EXPECT_EQ(cursor->getValueAsLong(), 1);
    cursor->setValue(0L);
    handler_.toggleEmulation(&registry_);
    EXPECT_EQ(enabled->getValueAsLong(), 0);
    EXPECT_EQ(cursor->getValueAsLong(), 0);
}

// The real timer posts its message to the thread it was made for, and a timer destroyed before
// it is due posts nothing.
TEST(TimerQueueRepeatTimers, PostsTheKeyAndSerialToTheMainThread)
{
    MSG message;
    // PM_NOREMOVE only makes sure this thread has a message queue, so the timer's posted message
    // has somewhere to go.
    PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE); // this thread gets a message queue
    {
        // Destroyed at the end of the block, long before its 60 s delay, so its serial 7 must
        // never arrive.
        host::TimerQueueRepeatTimers slow(GetCurrentThreadId(), 60000);
        auto timer = slow.start(keyA, 7);
        ASSERT_NE(timer, nullptr);
    }
    // A delay of 0 makes the timer due at once.
    host::TimerQueueRepeatTimers timers(GetCurrentThreadId(), 0);
    auto timer = timers.start(keyA, 8);
    ASSERT_NE(timer, nullptr);
    bool received = false;
    // Generous bound: the message is expected at once; the bound only stops a broken run.
    const DWORD giveUp = GetTickCount() + 10000;
    while (!received && GetTickCount() < giveUp) {
        // Waits at most 100 ms per round for a posted message, so the time limit is checked often.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_POSTMESSAGE);
        // Takes only this one message number out of the queue and leaves any other message there.
        while (PeekMessageW(&message, nullptr, WM_USER + 9, WM_USER + 9, PM_REMOVE)) {
            EXPECT_EQ(message.wParam, keyA);
            EXPECT_EQ(message.lParam, 8); // not 7: the destroyed timer never fired
            received = true;
        }
    }
    EXPECT_TRUE(received);
    // Destroys the already-fired one-shot timer on this thread before the test ends.
    timer.reset();
}

} // namespace
