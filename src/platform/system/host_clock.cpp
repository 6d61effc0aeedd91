#include "platform/system/host_clock.h"

#include <cerrno>
#include <ctime>

#include "platform/system/timespec_seconds.h"

namespace platform {

double HostClock::steadyNow() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return secondsOf(now);
}

namespace {

double localSecondsSinceMidnight() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::tm local{};
    localtime_r(&now.tv_sec, &local);
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fractionOfSecond(now);
}

// The time of day is carried forward on the clock that goes on counting
// while the machine sleeps, so that it is right again on waking.
double secondsCountingSleep() {
    timespec now{};
#ifdef CLOCK_BOOTTIME
    clock_gettime(CLOCK_BOOTTIME, &now);
#else
    clock_gettime(CLOCK_MONOTONIC, &now);
#endif
    return secondsOf(now);
}

}  // namespace

double HostClock::secondsSinceMidnight() {
    return localTime_.secondsSinceMidnight(secondsCountingSleep(), localSecondsSinceMidnight);
}

// A signal that interrupts the sleep does not shorten it: it goes on for
// what is left.
void HostClock::sleepSeconds(double seconds) {
    if (seconds <= 0) return;
    timespec left = timespecFromSeconds(seconds);
    while (nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
}

}  // namespace platform
