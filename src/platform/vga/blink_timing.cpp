#include "platform/vga/blink_timing.h"

#include <cmath>
#include <limits>

namespace platform {
namespace {

constexpr double phaseSeconds = static_cast<double>(framesPerBlinkPhase) / vgaFramesPerSecond;

// Whole phases since second 0.
double phaseCount(double steadySeconds) { return std::floor(steadySeconds * vgaFramesPerSecond / framesPerBlinkPhase); }

}  // namespace

BlinkPhase blinkPhaseAt(double steadySeconds) {
    return std::fmod(phaseCount(steadySeconds), 2.0) == 0.0 ? BlinkPhase::On : BlinkPhase::Off;
}

double nextBlinkChangeAfter(double steadySeconds) {
    double current = phaseCount(steadySeconds);
    double change = (current + 1) * phaseSeconds;
    // Rounding may leave the product a hair short of the boundary; step to
    // the first time that is past it, so a caller waking then sees the change.
    while (phaseCount(change) <= current) change = std::nextafter(change, std::numeric_limits<double>::infinity());
    while (change > steadySeconds && phaseCount(std::nextafter(change, 0.0)) > current)
        change = std::nextafter(change, 0.0);
    return change;
}

}  // namespace platform
