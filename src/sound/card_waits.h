#pragma once
// The driver's waits on the card, timed as a DOS program times them: on the
// PC timer's seconds since midnight, with a short idle between looks at a
// port, during which Ctrl-C and a hang-up still end the program.
#include "base/lateness_allowance.h"
#include "platform/seams/clock.h"
#include "platform/seams/keyboard.h"

namespace sound {

class CardWaits {
public:
    // keyboard may be nullptr: nothing then ends a wait early.
    CardWaits(platform::Clock& clock, platform::Keyboard* keyboard);

    // Seconds since midnight, stepping with the PC timer's ticks.
    float now();
    // Seconds now has moved on since start, counting time across midnight.
    float secondsSince(float start);
    // Lets about a millisecond pass between two looks at a port.
    void pauseBriefly();
    // Sleeps for a time known ahead, as the rest of a block, waking only to
    // see whether the player pressed Ctrl-C: sooner by as much as such sleeps
    // have lately woken late, so that on a loaded machine the look at the
    // port that follows is not late either.
    void sleepAbout(double seconds);
    // A pause of the given seconds that also ends when midnight passes.
    void waitSeconds(float seconds);

private:
    void pauseUntilNextTick();

    platform::Clock& clock_;
    platform::Keyboard* keyboard_;
    base::LatenessAllowance lateness_;
};

}  // namespace sound
