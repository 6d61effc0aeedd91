#pragma once
// Seconds since local midnight carried forward on a steady clock from one
// reading of the local time, so that the local time (and the time-zone
// rules behind it) is read only now and then rather than at every look at
// the clock.
//
// The local time is read again when the carried-forward time reaches a new
// hour: a change of the local time's offset (summer time and back) happens
// at a whole hour, so it is followed at once, and so is midnight, where the
// seconds start again from 0. A clock set by hand is followed by the next
// hour.
#include <cmath>

#include "base/pc_timer.h"

namespace platform {

class LocalTimeAnchor {
public:
    // steadyNow: the steady clock's seconds now; readLocal(): seconds since
    // local midnight, read from the time of day now.
    template <typename ReadLocal>
    double secondsSinceMidnight(double steadyNow, ReadLocal&& readLocal) {
        double carried = localAtAnchor_ + (steadyNow - steadyAtAnchor_);
        if (anchored_ && hourOf(carried) == hourOf(localAtAnchor_) && carried < base::secondsPerDay) return carried;
        localAtAnchor_ = readLocal();
        steadyAtAnchor_ = steadyNow;
        anchored_ = true;
        return localAtAnchor_;
    }

private:
    static double hourOf(double seconds) { return std::floor(seconds / secondsPerHour); }

    static constexpr double secondsPerHour = 3600.0;
    bool anchored_ = false;
    double localAtAnchor_ = 0;
    double steadyAtAnchor_ = 0;
};

}  // namespace platform
