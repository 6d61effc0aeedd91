#pragma once
// Blink as a VGA card blinks: its text blinks at 70 frames a second, and
// each phase, foreground shown and foreground hidden, lasts 16 frames
// (about 0.23 s). Phases count from second 0 of the steady clock, shown
// first.
namespace platform {

enum class BlinkPhase { On, Off };  // On: a blinking cell shows its foreground

constexpr int vgaFramesPerSecond = 70;
constexpr int framesPerBlinkPhase = 16;

BlinkPhase blinkPhaseAt(double steadySeconds);

// The first moment after steadySeconds at which blinkPhaseAt gives the
// other phase.
double nextBlinkChangeAfter(double steadySeconds);

}  // namespace platform
