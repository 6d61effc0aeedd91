#pragma once
// How much sooner than it needs to a thread should wake, when its sleeps end
// late on a loaded machine: twice the worst recent lateness, which fades by
// half every two seconds, up to a bound.
#include <algorithm>
#include <cmath>

namespace base {

class LatenessAllowance {
public:
    explicit LatenessAllowance(double longestSeconds) : longestSeconds_(longestSeconds) {}

    // A sleep that ended lateSeconds after it should have, at now (steady seconds).
    void note(double now, double lateSeconds) {
        worst_ *= std::exp2(-(now - worstAt_) / halfLifeSeconds);
        worstAt_ = now;
        worst_ = std::max(worst_, lateSeconds);
        seconds_ = std::min(factor * worst_, longestSeconds_);
    }
    double seconds() const { return seconds_; }

private:
    static constexpr double factor = 2.0;
    static constexpr double halfLifeSeconds = 2.0;
    double longestSeconds_;
    double worst_ = 0;
    double worstAt_ = 0;
    double seconds_ = 0;
};

}  // namespace base
