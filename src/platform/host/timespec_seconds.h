#pragma once
// Seconds as the POSIX calls that sleep or wait take and give them.
#include <time.h>

namespace platform {

// A duration of seconds, 0 or more, as whole seconds and nanoseconds.
inline timespec timespecFromSeconds(double seconds) {
    timespec duration{};
    duration.tv_sec = static_cast<time_t>(seconds);
    duration.tv_nsec = static_cast<long>((seconds - static_cast<double>(duration.tv_sec)) * 1e9);
    return duration;
}

inline double secondsOf(const timespec& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

}  // namespace platform
