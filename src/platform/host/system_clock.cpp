/*
 * Reads the local time of day from the system's realtime clock and suspends the calling thread.
 */
#include "platform/host/system_clock.h"

#include <ctime>
#include <time.h>

namespace platform {

double SystemClock::secondsSinceMidnight() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::tm local{};
    localtime_r(&now.tv_sec, &local);
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + now.tv_nsec / 1e9;
}

void SystemClock::sleepSeconds(double seconds) {
    if (seconds <= 0) return;
    timespec duration{};
    duration.tv_sec = static_cast<time_t>(seconds);
    duration.tv_nsec = static_cast<long>((seconds - static_cast<double>(duration.tv_sec)) * 1e9);
    // A sleep cut short by a signal leaves the remaining time in duration, so the loop sleeps only
    // that.
    while (nanosleep(&duration, &duration) != 0) {
    }
}

}  // namespace platform
