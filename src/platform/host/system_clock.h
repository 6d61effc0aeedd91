/*
 * Implements the Clock seam with the operating system's time and sleep.
 */
#pragma once
#include "platform/seams/clock.h"

namespace platform {

class SystemClock : public Clock {
public:
    double secondsSinceMidnight() override;
    void sleepSeconds(double seconds) override;
};

}  // namespace platform
