/*
 * Reads the steady clock as fractional seconds from an arbitrary start, so only differences
 * between readings carry meaning.
 */
#include "platform/host/host_monotonic_clock.h"

#include <chrono>
#include <thread>

namespace platform {

double HostMonotonicClock::steadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void HostMonotonicClock::sleepFor(double seconds) {
    // Zero or a negative time returns at once.
    if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

}  // namespace platform
