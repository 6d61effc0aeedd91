#pragma once
// Time as the emulated hardware keeps it: seconds that only ever grow, from an
// arbitrary start, and a way to idle. The host's steady clock stands behind it
// in the game; tests use a virtual clock that moves only when told to.

namespace platform {

class MonotonicClock {
public:
    virtual ~MonotonicClock() = default;
    virtual double now() = 0;
    virtual void sleepFor(double seconds) = 0;
};

}  // namespace platform
