#pragma once

// The time the event service schedules by; tests set it by hand.

#include "eventservice/Schedule.h"

namespace eventservice {

class Clock {
public:
    virtual ~Clock() = default;
    virtual Milliseconds now() const = 0;
};

class ManualClock final : public Clock {
public:
    Milliseconds now() const override { return now_; }
    void set(Milliseconds time) { now_ = time; }

private:
    Milliseconds now_ = 0;
};

// Milliseconds since the system started.
class SystemClock final : public Clock {
public:
    Milliseconds now() const override;
};

} // namespace eventservice
