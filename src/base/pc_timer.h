#pragma once
// Time as a DOS program reads it: seconds since midnight, stepping with the
// PC timer's ticks and starting again from 0 at midnight.
#include <algorithm>
#include <cmath>

namespace base {

// The PC timer ticks 1193182 / 65536 times a second.
inline constexpr double pcTimerTicksPerSecond = 1193182.0 / 65536.0;
inline constexpr double secondsPerDay = 86400.0;

// Seconds since midnight as the timer shows them: whole ticks only, and 0
// again on a reading at or past the day's end.
inline float pcTimerSeconds(double secondsSinceMidnight) {
    double ticks = std::floor(secondsSinceMidnight * pcTimerTicksPerSecond);
    float tickSeconds = static_cast<float>(ticks / pcTimerTicksPerSecond);
    return tickSeconds >= secondsPerDay ? 0.0f : tickSeconds;
}

// Seconds from the reading secondsSinceMidnight until the timer's seconds
// will have moved on by about timerSeconds: to the start of that tick. Never
// later than the tick that does it, so a wait that sleeps this long and then
// looks again needs at most one more tick; a wait always reaches the next
// tick at least.
inline double secondsUntilTimerMovesOn(double secondsSinceMidnight, double timerSeconds) {
    // The timer's seconds are float readings, a few milliseconds coarse late
    // in the day: half a tick of slack keeps the estimate from running past.
    constexpr double roundingSlackTicks = 0.5;
    double ticksIn = secondsSinceMidnight * pcTimerTicksPerSecond;
    double ticksToGo = std::max(1.0, std::ceil(timerSeconds * pcTimerTicksPerSecond - roundingSlackTicks));
    return (std::floor(ticksIn) + ticksToGo - ticksIn) / pcTimerTicksPerSecond;
}

// Seconds from earlier to later on a clock that returns to 0 at midnight: a
// later reading below the earlier one has passed midnight.
inline double secondsAcrossMidnight(double earlier, double later) {
    double seconds = later - earlier;
    return seconds < 0 ? seconds + secondsPerDay : seconds;
}

inline float secondsAcrossMidnight(float earlier, float later) {
    float seconds = later - earlier;
    return seconds < 0 ? seconds + static_cast<float>(secondsPerDay) : seconds;
}

}  // namespace base
