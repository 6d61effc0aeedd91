#pragma once
#include "platform/seams/monotonic_clock.h"

namespace platform {

// The host's steady clock, which no change of the time of day moves.
class HostMonotonicClock : public MonotonicClock {
public:
    double now() override { return steadySeconds(); }
    void sleepFor(double seconds) override;

    // The same reading without an object, for code that times itself on
    // another thread (the audio device's callback).
    static double steadySeconds();
};

}  // namespace platform
