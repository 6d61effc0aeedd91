#pragma once

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since local midnight, at the clock's full resolution.
    virtual double secondsSinceMidnight() = 0;
    // A timed sleep; a virtual clock simply moves on.
    virtual void sleepSeconds(double seconds) = 0;
};

}  // namespace platform
