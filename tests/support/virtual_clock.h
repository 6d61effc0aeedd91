#pragma once
#include "platform/seams/clock.h"

namespace testing_support {

// A clock for tests: sleeping moves it on at once, so whole games and sounds
// pass in no wall time at all. Its seconds since midnight start where it is
// told (noon by default) and return to 0 at midnight; its steady seconds
// start at 100 and only ever grow.
class VirtualClock : public platform::Clock {
public:
    explicit VirtualClock(double startSeconds = 12 * 3600.0) : sinceMidnight_(startSeconds) {}
    double steadySeconds() override { return steady_; }
    double secondsSinceMidnight() override { return sinceMidnight_; }
    void sleepSeconds(double seconds) override;
    void advance(double seconds) { sleepSeconds(seconds); }

private:
    double steady_ = 100.0;
    double sinceMidnight_;
};

}  // namespace testing_support
