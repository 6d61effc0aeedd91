// The game's own driver playing sound files on the emulated PC: what comes
// out of the card is exactly the file's sample bytes, at the file's rate,
// with the blocks joined without a gap.
#include <gtest/gtest.h>

#include <numeric>

#include "platform/pc/emulated_pc.h"
#include "recording_audio_output.h"
#include "support/virtual_clock.h"
#include "sound/dma_block.h"
#include "sound/sound_driver.h"
#include "sound/wave_bytes.h"
#include "support/headless_game.h"

namespace {

using sound::CardProblem;

struct DriverOnEmulatedCard : ::testing::Test {
    DriverOnEmulatedCard() { std::filesystem::create_directory(folder.path() / "wavs"); }
    sound::PlayOutcome play(const char* blaster) {
        sound::SoundDriver driver({pc, pc.memory(), headless.clock, files, &headless.keys}, blaster);
        return driver.play("wavs\\tune.wav");
    }

    testing_support::TemporaryFolder folder;
    testing_support::HeadlessGame headless;
    testing_support::VirtualClock cardClock;
    platform::RecordingAudioOutput speakers{cardClock};
    platform::EmulatedPc pc{cardClock, speakers};
    platform::HostFiles files;
};

TEST_F(DriverOnEmulatedCard, PlaysExactlyTheSampleBytesAtTheirRateWithoutGaps) {
    struct Case {
        std::int32_t sampleRate;
        std::size_t length;
    };
    for (const Case& c : {Case{11025, 20000}, Case{22050, 7054}, Case{8000, 1}}) {
        speakers.samples.clear();
        speakers.handOvers.clear();
        speakers.gaps.clear();
        testing_support::WaveLayout layout;
        layout.sampleRate = layout.byteRate = c.sampleRate;
        layout.samples = testing_support::samplesOfLength(c.length);
        folder.write("wavs/tune.wav", testing_support::waveFileBytes(layout));
        double start = cardClock.steadySeconds();
        EXPECT_TRUE(play("A220 I5 D1 T4").played()) << c.sampleRate;
        EXPECT_EQ(std::string(speakers.samples.begin(), speakers.samples.end()), layout.samples) << c.sampleRate;
        ASSERT_FALSE(speakers.handOvers.empty());
        int expectedRate = static_cast<int>(1000000 / (256 - sound::timeConstant(1, c.sampleRate)));
        for (const auto& handOver : speakers.handOvers) EXPECT_EQ(handOver.rate, expectedRate) << c.sampleRate;
        EXPECT_TRUE(speakers.gaps.empty()) << c.sampleRate << ": " << speakers.gaps.size() << " gaps";
        double played = cardClock.steadySeconds() - start;
        EXPECT_GE(played, static_cast<double>(c.length) / expectedRate - speakers.feedAheadSeconds() - 0.01)
            << "the driver waited for the sound to be played";
    }
    EXPECT_EQ(pc.interruptController().endOfInterruptCount(), 3) << "one end-of-interrupt per sound";
    EXPECT_EQ(speakers.speakerOffs, 3) << "the host hears that every sound has ended";
    EXPECT_TRUE(pc.unclaimedPortAccesses().empty()) << "the driver touched a port no chip decodes";
}

TEST_F(DriverOnEmulatedCard, ACardOnAnotherChannelOrPortNeverFreezesTheGame) {
    testing_support::WaveLayout layout;
    layout.samples = testing_support::samplesOfLength(20000);
    folder.write("wavs/tune.wav", testing_support::waveFileBytes(layout));
    EXPECT_TRUE(play("A220 I5 D3").played()) << "no card on channel 3: the sound is given up";
    EXPECT_TRUE(play("A220 I5 D5").played()) << "channels 4-7 are the second controller's";
    EXPECT_TRUE(speakers.samples.empty());
    EXPECT_EQ(play("A240 I5 D1").problem, CardProblem::CardWouldNotReset);
}

// A virtual clock that keeps every sleep asked of it, and lets the output's
// device pull sound every few milliseconds of a sleep, as its own thread would.
// Each sleep may end late, as on a loaded machine or in a busy browser tab.
struct SleepRecordingClock : testing_support::VirtualClock {
    void sleepSeconds(double seconds) override {
        sleeps.push_back(seconds);
        seconds += lateBy;
        for (; seconds > devicePeriod; seconds -= devicePeriod) {
            VirtualClock::sleepSeconds(devicePeriod);
            if (device != nullptr) device->pull();
        }
        VirtualClock::sleepSeconds(seconds);
    }
    static constexpr double devicePeriod = 0.005;
    double lateBy = 0;
    std::vector<double> sleeps;
    platform::RecordingAudioOutput* device = nullptr;
};

// The driver and the card on one clock, as in the game: the wait for each
// block's terminal count is slept out, waking only every 50 ms to look for
// Ctrl-C, and a few looks at the end, not a look every few milliseconds; the
// sound still comes out whole.
TEST_F(DriverOnEmulatedCard, EachBlockIsWaitedForAsleep) {
    SleepRecordingClock clock;
    platform::RecordingAudioOutput output{clock, platform::hostFeedAheadSeconds};
    clock.device = &output;
    platform::EmulatedPc sharedPc{clock, output};
    testing_support::WaveLayout layout;
    layout.sampleRate = layout.byteRate = 11025;
    layout.samples = testing_support::samplesOfLength(3 * sound::waveBlockLimit);
    folder.write("wavs/tune.wav", testing_support::waveFileBytes(layout));
    sound::SoundDriver driver({sharedPc, sharedPc.memory(), clock, files, nullptr}, "A220 I5 D1 T4");
    sound::PlayOutcome outcome = driver.play("wavs\\tune.wav");
    ASSERT_TRUE(outcome.played()) << static_cast<int>(outcome.problem);
    EXPECT_EQ(std::string(output.samples.begin(), output.samples.end()), layout.samples);
    EXPECT_TRUE(output.gaps.empty());
    double blockSeconds = sound::waveBlockLimit / 10989.0;
    double slept = std::accumulate(clock.sleeps.begin(), clock.sleeps.end(), 0.0);
    EXPECT_GT(slept, 0.8 * 3 * blockSeconds) << "the blocks are waited out asleep";
    double soundMilliseconds = 3 * blockSeconds * 1000;
    EXPECT_LT(static_cast<double>(clock.sleeps.size()), soundMilliseconds / 10)
        << "fewer than one sleep for every 10 ms of sound";
}

// An output that wants its sound far ahead (a page's, 0.1 s) hears of a
// block's end that much before it: the driver's one sleep must end before
// then even when each sleep ends late, or the next block starts after the
// sound ran out. The short last block must still be seen to end, not waited
// out for the card's grace second.
TEST_F(DriverOnEmulatedCard, AFarAheadOutputStillGetsItsBlocksJoinedWhenTheDriverWakesLate) {
    for (double feedAhead : {platform::hostFeedAheadSeconds, 0.1}) {
        SleepRecordingClock clock;
        clock.lateBy = 0.01;
        platform::RecordingAudioOutput output{clock, feedAhead};
        clock.device = &output;
        platform::EmulatedPc sharedPc{clock, output};
        testing_support::WaveLayout layout;
        layout.sampleRate = layout.byteRate = 22050;
        layout.samples = testing_support::samplesOfLength(2 * sound::waveBlockLimit + 1963);
        folder.write("wavs/tune.wav", testing_support::waveFileBytes(layout));
        sound::SoundDriver driver({sharedPc, sharedPc.memory(), clock, files, nullptr}, "A220 I5 D1 T4");
        double start = clock.steadySeconds();
        ASSERT_TRUE(driver.play("wavs\\tune.wav").played()) << feedAhead;
        EXPECT_EQ(std::string(output.samples.begin(), output.samples.end()), layout.samples) << feedAhead;
        EXPECT_TRUE(output.gaps.empty()) << "feed-ahead " << feedAhead << ": " << output.gaps.size() << " gaps, first "
                                         << (output.gaps.empty() ? 0 : output.gaps.front()) << " s";
        double soundSeconds = static_cast<double>(layout.samples.size()) / 22222;
        EXPECT_LT(clock.steadySeconds() - start, soundSeconds + 0.2) << feedAhead << ": the last block's end was missed";
    }
}

}  // namespace
