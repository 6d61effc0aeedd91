#pragma once
#include "platform/seams/monotonic_clock.h"

namespace testing_support {

// A clock for tests: sleeping moves it on at once, so whole sounds play in
// no wall time at all.
class VirtualMonotonicClock : public platform::MonotonicClock {
public:
    double now() override { return now_; }
    void sleepFor(double seconds) override {
        if (seconds > 0) now_ += seconds;
    }
    void advance(double seconds) { sleepFor(seconds); }

private:
    double now_ = 100.0;
};

}  // namespace testing_support
