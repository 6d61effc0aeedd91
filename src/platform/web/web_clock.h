#pragma once
#include "platform/seams/clock.h"

namespace platform::web {

// The page's clocks: performance.now() for the steady seconds, the local
// time of day from the browser's Date, and a sleep that gives the tab back
// to the browser until it is over.
class WebClock : public Clock {
public:
    double steadySeconds() override;
    double secondsSinceMidnight() override;
    void sleepSeconds(double seconds) override;
};

}  // namespace platform::web
