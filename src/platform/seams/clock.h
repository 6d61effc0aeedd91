#pragma once
// Time as the program reads it: steady seconds for measuring how long things
// take (they only ever grow, from an arbitrary start, and no change of the
// time of day moves them), seconds since local midnight as a DOS program
// reads the time of day, and a timed sleep. The host's clock stands behind it
// in the game; tests use a virtual clock that moves only when slept on.

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    // Monotonic seconds from an arbitrary start, at the clock's full resolution.
    virtual double steadySeconds() = 0;
    // Seconds since local midnight, at the clock's full resolution.
    virtual double secondsSinceMidnight() = 0;
    // A timed sleep; a virtual clock simply moves on.
    virtual void sleepSeconds(double seconds) = 0;
};

}  // namespace platform
