#pragma once
#include "platform/monotonic_clock.h"

namespace platform {

// A clock for tests: sleeping moves it on at once, so whole sounds play in
// no wall time at all.
class VirtualMonotonicClock : public MonotonicClock {
public:
    double now() override { return now_; }
    void sleepFor(double seconds) override {
        if (seconds > 0) now_ += seconds;
    }
    void advance(double seconds) { sleepFor(seconds); }

private:
    double now_ = 100.0;
};

}  // namespace platform
