#pragma once
// Seconds as the POSIX calls that sleep or wait take and give them.
#include <time.h>

namespace platform {

inline constexpr double nanosecondsPerSecond = 1e9;

// A duration of seconds, 0 or more, as whole seconds and nanoseconds.
inline timespec timespecFromSeconds(double seconds) {
    timespec duration{};
    duration.tv_sec = static_cast<time_t>(seconds);
    duration.tv_nsec = static_cast<long>((seconds - static_cast<double>(duration.tv_sec)) * nanosecondsPerSecond);
    return duration;
}

// The part of a second beyond the whole seconds.
inline double fractionOfSecond(const timespec& time) { return static_cast<double>(time.tv_nsec) / nanosecondsPerSecond; }

inline double secondsOf(const timespec& time) { return static_cast<double>(time.tv_sec) + fractionOfSecond(time); }

}  // namespace platform
