// The SDL output against SDL's own dummy driver, which consumes samples in
// real time without any sound hardware, against its disk driver, which writes
// what the device plays to a file, and against a driver that is not there.
#include "platform/audio/sdl_audio_output.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "card_bench.h"
#include "platform/audio/silent_audio_output.h"
#include "platform/system/host_clock.h"
#include "support/disk_device_pipe.h"
#include "support/headless_game.h"

namespace platform {
namespace {

constexpr double patienceSeconds = 5;  // a bound on waiting, not a measured time
constexpr int cardRate = 10989;

// Waits for the device to take a first sample; false if it never did.
bool deviceTookASample(SdlAudioOutput& output) {
    HostClock clock;
    for (double until = clock.steadySeconds() + patienceSeconds; clock.steadySeconds() < until; clock.sleepSeconds(0.002))
        if (output.figures().firstSampleAt >= 0) return true;
    return false;
}

TEST(SdlAudioOutput, DummyDeviceTakesTheSamplesAndReopensAtANewRate) {
    for (SdlFeeding feeding : {SdlFeeding::Queue, SdlFeeding::Callback}) {
        SdlAudioOutput output({.feeding = feeding, .driver = "dummy"});
        output.warmUp();
        std::vector<std::uint8_t> samples(2000, 0x80);
        output.useRate(cardRate);
        output.queueSamples(samples.data(), samples.size(), cardRate);
        SdlAudioFigures figures = output.figures();
        ASSERT_EQ(figures.driver, "dummy");
        EXPECT_TRUE(figures.deviceOpen);
        EXPECT_EQ(figures.deviceRate, cardRate);
        EXPECT_LE(figures.deviceBufferFrames, cardRate * 0.012);  // a short device buffer
        // The queue's first drop shows only at the next hand-over.
        for (int handOver = 0; handOver < 200 && output.figures().firstSampleAt < 0; ++handOver) {
            HostClock().sleepSeconds(0.005);
            output.queueSamples(samples.data(), 10, cardRate);
        }
        EXPECT_TRUE(deviceTookASample(output)) << "feeding " << static_cast<int>(feeding);
        output.useRate(22050);
        EXPECT_EQ(output.figures().deviceRate, 22050);
        output.queueSamples(samples.data(), 100, cardRate);
        EXPECT_EQ(output.figures().deviceRate, 22050) << "samples at another rate never reopen the device";
    }
}

// No device: SDL's driver is not there, or SDL itself cannot be loaded.
TEST(SdlAudioOutput, WithoutADeviceItIsSilentAndKeepsTheSameTiming) {
    for (const SdlAudioOptions& options : {SdlAudioOptions{.driver = "no-such-driver"},
                                           SdlAudioOptions{.driver = "dummy", .library = "libno-such-sdl.so.0"}}) {
        SdlAudioOutput output(options);
        std::vector<std::uint8_t> samples(500, 0x40);
        output.useRate(cardRate);
        output.queueSamples(samples.data(), samples.size(), cardRate);
        SdlAudioFigures figures = output.figures();
        EXPECT_FALSE(figures.deviceOpen) << options.library;
        EXPECT_EQ(figures.driver, "") << options.library;
        EXPECT_EQ(output.shortfallSeconds(), 0);
        EXPECT_EQ(output.feedAheadSeconds(), SilentAudioOutput().feedAheadSeconds());
        output.speakerOff();
        output.finishPlaying();  // returns at once with nothing to play

        // A block through the card takes as long as with a device.
        testing_support::VirtualClock clock;
        EmulatedPc pc(clock, output);
        SingleCycleDriver driver(pc, pc.memory());
        ASSERT_TRUE(driver.resetDsp());
        double start = clock.steadySeconds();
        ASSERT_TRUE(driver.play(patternBytes(5000), 165, 5000));
        EXPECT_NEAR(clock.steadySeconds() - start, 5000 / rateOfTimeConstant(165) - hostFeedAheadSeconds, 1e-6)
            << options.library;
    }
}

// Whether SDL's library is in the process, without loading it.
bool sdlIsLoaded() { return dlopen(sdlLibraryName, RTLD_NOW | RTLD_NOLOAD) != nullptr; }

// In a process of its own (a death test), since once loaded SDL stays.
TEST(SdlAudioOutput, SdlIsLoadedOnlyWhenTheSoundFirstNeedsIt) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            bool atStart = sdlIsLoaded();
            SdlAudioOutput output({.driver = "dummy"});
            bool made = sdlIsLoaded();
            output.warmUp();
            std::fprintf(stderr, "%d%d%d", atStart, made, sdlIsLoaded());
            std::exit(0);
        },
        testing::ExitedWithCode(0), "^001$");
}

// Waits, within the patience, until the device is open or closed as asked.
bool deviceBecomes(SdlAudioOutput& output, bool open) {
    HostClock clock;
    for (double until = clock.steadySeconds() + patienceSeconds; clock.steadySeconds() < until; clock.sleepSeconds(0.002))
        if (output.figures().deviceOpen == open) return true;
    return false;
}

// The device's thread would wake some 90 times a second between sounds, so
// it closes once a sound has ended and its samples are played; the next
// block opens it again. A block that starts before then keeps it open.
TEST(SdlAudioOutput, TheDeviceClosesAfterASoundAndOpensForTheNext) {
    for (SdlFeeding feeding : {SdlFeeding::Queue, SdlFeeding::Callback}) {
        SdlAudioOutput output({.feeding = feeding, .driver = "dummy"});
        std::vector<std::uint8_t> samples(500, 0x60);
        output.useRate(cardRate);
        output.queueSamples(samples.data(), samples.size(), cardRate);
        output.speakerOff();
        EXPECT_TRUE(deviceBecomes(output, false)) << "closed once played out";

        output.useRate(cardRate);
        EXPECT_TRUE(output.figures().deviceOpen) << "open again for the next block";
        EXPECT_EQ(output.figures().deviceOpens, 2);
        std::vector<std::uint8_t> second(cardRate / 2, 0x60);  // half a second
        output.queueSamples(second.data(), second.size(), cardRate);
        output.speakerOff();
        output.useRate(cardRate);  // a block follows before that has played
        output.finishPlaying();
        EXPECT_TRUE(output.figures().deviceOpen) << "feeding " << static_cast<int>(feeding);
        EXPECT_EQ(output.figures().deviceOpens, 2);
    }
}

// SDL's disk driver plays into a file, in real time: what the device took
// can be read back once the output is gone.
struct DiskDevice : ::testing::Test {
    DiskDevice() {
        setenv("SDL_DISKAUDIOFILE", deviceFile().c_str(), 1);
    }
    ~DiskDevice() override { unsetenv("SDL_DISKAUDIOFILE"); }
    std::string deviceFile() const { return (folder.path() / "device.raw").string(); }
    std::vector<std::uint8_t> played() const {
        std::ifstream in(deviceFile(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static bool holds(const std::vector<std::uint8_t>& haystack, const std::vector<std::uint8_t>& needle) {
        return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end()) != haystack.end();
    }

    testing_support::TemporaryFolder folder;
};

// The device asks the card for sound from its own thread: a block plays
// whole and without a gap although the driver's thread touches no port
// while it plays, as when a loaded machine leaves that thread waiting.
TEST_F(DiskDevice, TheDevicePullsTheWholeBlockWhileTheDriversThreadSleeps) {
    const std::vector<std::uint8_t> bytes = patternBytes(3000, 3);
    {
        HostClock clock;
        SdlAudioOutput output({.driver = "disk"});
        EmulatedPc pc(clock, output);
        SingleCycleDriver driver(pc, pc.memory());
        ASSERT_TRUE(driver.resetDsp());
        RealModeBlock block = pc.memory().allocate(static_cast<std::uint32_t>(bytes.size()));
        std::copy(bytes.begin(), bytes.end(), pc.memory().bytesOf(block));
        driver.setUpChannel1(block, static_cast<std::uint32_t>(bytes.size()));
        const std::uint16_t count = static_cast<std::uint16_t>(bytes.size() - 1);
        for (std::uint8_t byte : {0xD1, 0x40, 165, 0x14, count & 0xFF, count >> 8}) driver.writeDsp(byte);
        ASSERT_TRUE(output.figures().deviceOpen);
        clock.sleepSeconds(static_cast<double>(bytes.size()) / rateOfTimeConstant(165) + 0.1);
        output.finishPlaying();
    }
    EXPECT_TRUE(holds(played(), bytes)) << "every byte of the block, in order, with no silence inside";
}

// What was handed over is heard to its end before the program may close the
// device; closing without waiting loses the tail, as an end by Ctrl-C may.
TEST_F(DiskDevice, FinishPlayingLetsEverythingHandedOverBeHeard) {
    const std::vector<std::uint8_t> bytes = patternBytes(11000, 5);  // a second of sound
    for (bool finish : {true, false}) {
        {
            SdlAudioOutput output({.driver = "disk"});
            output.useRate(cardRate);
            output.queueSamples(bytes.data(), bytes.size(), cardRate);
            if (finish) output.finishPlaying();
        }
        EXPECT_EQ(holds(played(), bytes), finish) << (finish ? "finished" : "closed at once");
    }
}

// Two sounds with the device closed between them: both are heard whole.
TEST(SdlAudioOutputOnDisk, SoundsOnEitherSideOfAClosedDeviceAreHeardWhole) {
    testing_support::TemporaryFolder folder;
    testing_support::DiskDevicePipe device(folder.path() / "device.raw");
    setenv("SDL_DISKAUDIOFILE", device.path().c_str(), 1);
    const std::vector<std::uint8_t> first = patternBytes(3000, 3), second = patternBytes(3000, 7);
    {
        SdlAudioOutput output({.driver = "disk"});
        output.useRate(cardRate);
        output.queueSamples(first.data(), first.size(), cardRate);
        output.speakerOff();
        ASSERT_TRUE(deviceBecomes(output, false));
        output.useRate(cardRate);
        output.queueSamples(second.data(), second.size(), cardRate);
        output.speakerOff();
        output.finishPlaying();
        EXPECT_EQ(output.figures().deviceOpens, 2);
    }
    unsetenv("SDL_DISKAUDIOFILE");
    std::string heard = device.played();
    std::size_t at = heard.find(std::string(first.begin(), first.end()));
    ASSERT_NE(at, std::string::npos) << "the first sound whole";
    EXPECT_NE(heard.find(std::string(second.begin(), second.end()), at + first.size()), std::string::npos)
        << "the second sound whole, after the first";
}

}  // namespace
}  // namespace platform
