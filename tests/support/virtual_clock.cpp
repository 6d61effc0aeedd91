/*
 * Moves both times on by the same sleep, and wraps only the one counted from midnight.
 */
#include "support/virtual_clock.h"

#include "base/pc_timer.h"

namespace testing_support {

void VirtualClock::sleepSeconds(double seconds) {
    if (seconds > 0) {
        steady_ += seconds;
        sinceMidnight_ += seconds;
    }
    if (sinceMidnight_ >= base::secondsPerDay) sinceMidnight_ -= base::secondsPerDay;
}

}  // namespace testing_support
