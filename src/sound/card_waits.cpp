#include "sound/card_waits.h"

#include "base/pc_timer.h"

namespace sound {
namespace {

constexpr double pauseSeconds = 0.001;

}  // namespace

float CardWaits::now() { return base::pcTimerSeconds(clock_.secondsSinceMidnight()); }

float CardWaits::secondsSince(float start) { return base::secondsAcrossMidnight(start, now()); }

void CardWaits::pauseBriefly() {
    if (keyboard_) keyboard_->endIfInterrupted();
    clock_.sleepSeconds(pauseSeconds);
}

void CardWaits::waitSeconds(float seconds) {
    float start = now();
    for (;;) {
        float reading = now();
        if (reading - start >= seconds || reading < start) return;
        pauseBriefly();
    }
}

}  // namespace sound
