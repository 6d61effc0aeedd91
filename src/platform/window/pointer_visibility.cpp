/*
 * Keeps the shown flag and the time of the last motion; moved and hideIfStill return true only
 * when the flag flips, so a caller switches the cursor once per change.
 */
#include "platform/window/pointer_visibility.h"

#include <algorithm>
#include <limits>

namespace platform {

bool PointerVisibility::moved(double at) {
    movedAt_ = at;
    if (shown_) return false;
    shown_ = true;
    return true;
}

bool PointerVisibility::hideIfStill(double at) {
    if (!shown_ || at < movedAt_ + stillSeconds) return false;
    shown_ = false;
    return true;
}

double PointerVisibility::secondsUntilHidden(double at) const {
    if (!shown_) return std::numeric_limits<double>::infinity();
    return std::max(0.0, movedAt_ + stillSeconds - at);
}

}  // namespace platform
