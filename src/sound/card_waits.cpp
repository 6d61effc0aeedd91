#include "sound/card_waits.h"


#include "base/pc_timer.h"

namespace sound {
namespace {

constexpr double pauseSeconds = 0.001;
// The most a known sleep is cut short for lateness, as the card's own bound.
constexpr double longestLatenessAllowanceSeconds = 0.2;
// A long sleep is taken in pieces of at most this, so that Ctrl-C and a
// hang-up still end a sound at once.
constexpr double interruptCheckSeconds = 0.05;
// Past a tick's start, so that the reading after the sleep shows the tick.
constexpr double tickSlackSeconds = 1e-6;

}  // namespace

CardWaits::CardWaits(platform::Clock& clock, platform::Keyboard* keyboard)
    : clock_(clock), keyboard_(keyboard), lateness_(longestLatenessAllowanceSeconds) {}

float CardWaits::now() { return base::pcTimerSeconds(clock_.secondsSinceMidnight()); }

float CardWaits::secondsSince(float start) { return base::secondsAcrossMidnight(start, now()); }

void CardWaits::pauseBriefly() {
    if (keyboard_) keyboard_->endIfInterrupted();
    clock_.sleepSeconds(pauseSeconds);
}

void CardWaits::sleepAbout(double seconds) {
    double sleep = seconds - lateness_.seconds();
    if (sleep > 0) {
        double before = clock_.steadySeconds();
        for (double left = sleep; left > 0; left -= interruptCheckSeconds) {
            clock_.sleepSeconds(left < interruptCheckSeconds ? left : interruptCheckSeconds);
            if (keyboard_) keyboard_->endIfInterrupted();
        }
        double after = clock_.steadySeconds();
        lateness_.note(after, after - before - sleep);
    }
    if (keyboard_) keyboard_->endIfInterrupted();
}

// The reading changes only at a tick of the PC timer: nothing is to be seen
// before the next one.
void CardWaits::pauseUntilNextTick() {
    if (keyboard_) keyboard_->endIfInterrupted();
    double untilNextTick = base::secondsUntilTimerMovesOn(clock_.secondsSinceMidnight(), 0);
    clock_.sleepSeconds(untilNextTick + tickSlackSeconds);
}

void CardWaits::waitSeconds(float seconds) {
    float start = now();
    for (;;) {
        float reading = now();
        if (reading - start >= seconds || reading < start) return;
        pauseUntilNextTick();
    }
}

}  // namespace sound
