// The SDL output against SDL's own dummy driver, which consumes samples in
// real time without any sound hardware, and against a driver that is not
// there at all.
#include "platform/sdl_audio_output.h"

#include <gtest/gtest.h>

#include <vector>

#include "card_bench.h"
#include "platform/host_monotonic_clock.h"
#include "platform/silent_audio_output.h"

namespace platform {
namespace {

constexpr double patienceSeconds = 5;  // a bound on waiting, not a measured time

// Waits for the device to take a first sample; false if it never did.
bool deviceTookASample(SdlAudioOutput& output) {
    HostMonotonicClock clock;
    for (double until = clock.now() + patienceSeconds; clock.now() < until; clock.sleepFor(0.002))
        if (output.figures().firstSampleAt >= 0) return true;
    return false;
}

TEST(SdlAudioOutput, DummyDeviceTakesTheSamplesAndReopensAtANewRate) {
    for (SdlFeeding feeding : {SdlFeeding::queue, SdlFeeding::callback}) {
        SdlAudioOutput output({.feeding = feeding, .driver = "dummy"});
        output.warmUp();
        std::vector<std::uint8_t> samples(2000, 0x80);
        output.queueSamples(samples.data(), samples.size(), 10989);
        SdlAudioFigures figures = output.figures();
        ASSERT_EQ(figures.driver, "dummy");
        EXPECT_TRUE(figures.deviceOpen);
        EXPECT_EQ(figures.deviceRate, 10989);
        EXPECT_LE(figures.deviceBufferFrames, 10989 * 0.012);  // a short device buffer
        // The queue's first drop shows only at the next hand-over.
        for (int handOver = 0; handOver < 200 && output.figures().firstSampleAt < 0; ++handOver) {
            HostMonotonicClock().sleepFor(0.005);
            output.queueSamples(samples.data(), 10, 10989);
        }
        EXPECT_TRUE(deviceTookASample(output)) << "feeding " << static_cast<int>(feeding);
        output.queueSamples(samples.data(), 100, 22050);
        EXPECT_EQ(output.figures().deviceRate, 22050);
    }
}

TEST(SdlAudioOutput, WithoutADeviceItIsSilentAndKeepsTheSameTiming) {
    SdlAudioOutput output({.driver = "no-such-driver"});
    std::vector<std::uint8_t> samples(500, 0x40);
    output.queueSamples(samples.data(), samples.size(), 10989);
    SdlAudioFigures figures = output.figures();
    EXPECT_FALSE(figures.deviceOpen);
    EXPECT_EQ(figures.driver, "");
    EXPECT_EQ(output.shortfallSeconds(), 0);
    EXPECT_EQ(output.feedAheadSeconds(), SilentAudioOutput().feedAheadSeconds());

    // A block through the card takes as long as with a device.
    VirtualMonotonicClock clock;
    EmulatedPc pc(clock, output);
    SingleCycleDriver driver(pc, pc.memory());
    ASSERT_TRUE(driver.resetDsp());
    double start = clock.now();
    ASSERT_TRUE(driver.play(patternBytes(5000), 165, 5000));
    EXPECT_NEAR(clock.now() - start, 5000 / rateOfTimeConstant(165) - hostFeedAheadSeconds, 1e-6);
}

}  // namespace
}  // namespace platform
