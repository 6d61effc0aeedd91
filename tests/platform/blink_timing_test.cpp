#include "platform/vga/blink_timing.h"

#include <gtest/gtest.h>

#include <cmath>

namespace platform {
namespace {

constexpr double phaseSeconds = 16.0 / 70.0;

TEST(BlinkTiming, EachPhaseLastsSixteenFramesOfSeventyHertz) {
    struct Case {
        double frames;  // 70 Hz frames since second 0
        BlinkPhase phase;
    };
    const Case cases[] = {
        {0, BlinkPhase::On},     {15.9, BlinkPhase::On},  {16.1, BlinkPhase::Off}, {31.9, BlinkPhase::Off},
        {32.1, BlinkPhase::On},  {47.9, BlinkPhase::On},  {48.1, BlinkPhase::Off}, {70 * 3600 + 8, BlinkPhase::On},
    };
    for (const Case& entry : cases)
        EXPECT_EQ(blinkPhaseAt(entry.frames / 70), entry.phase) << entry.frames << " frames";
}

// The change comes after the moment asked about, the phase differs there,
// and the moment just before it is still in the old phase.
void expectNextChangeIsExact(double seconds) {
    double change = nextBlinkChangeAfter(seconds);
    ASSERT_GT(change, seconds);
    ASSERT_NE(blinkPhaseAt(change), blinkPhaseAt(seconds)) << seconds;
    ASSERT_EQ(blinkPhaseAt(std::nextafter(change, 0.0)), blinkPhaseAt(seconds)) << seconds;
    ASSERT_LE(change - seconds, phaseSeconds * (1 + 1e-9)) << seconds;
}

TEST(BlinkTiming, TheNextChangeIsTheFirstMomentOfTheOtherPhase) {
    EXPECT_NEAR(nextBlinkChangeAfter(0), phaseSeconds, 1e-12);
    EXPECT_NEAR(nextBlinkChangeAfter(0.3), 2 * phaseSeconds, 1e-12);
    // On the boundaries themselves, where rounding bites, and between them,
    // over the first hours and days of a machine's uptime.
    for (int phase = 0; phase < 20000; ++phase) {
        double boundary = phase * phaseSeconds;
        expectNextChangeIsExact(boundary);
        expectNextChangeIsExact(std::nextafter(boundary, 0.0));
        expectNextChangeIsExact(boundary + phaseSeconds / 3);
        expectNextChangeIsExact(1e6 + boundary);
    }
}

}  // namespace
}  // namespace platform
