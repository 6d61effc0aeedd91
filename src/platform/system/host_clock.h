#pragma once
#include "platform/seams/clock.h"
#include "platform/system/local_time_anchor.h"

namespace platform {

// The host's clocks: the steady one, which no change of the time of day
// moves, and the local time of day. One thread at a time may read the time
// of day.
class HostClock : public Clock {
public:
    double steadySeconds() override { return steadyNow(); }
    double secondsSinceMidnight() override;
    void sleepSeconds(double seconds) override;

    // The steady reading without an object, for code that times itself on
    // another thread (the audio device's callback).
    static double steadyNow();

private:
    LocalTimeAnchor localTime_;
};

}  // namespace platform
