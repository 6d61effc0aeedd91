// A whole 8-bit wave file played through the emulated card the way the DOS
// driver does it: its sample bytes must come out exactly, in order, at the
// card's rate, with the blocks joined seamlessly.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "card_bench.h"

namespace platform {
namespace {

constexpr std::size_t blockBytes = 7053;

void putLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int index = 0; index < bytes; ++index) out.push_back(static_cast<std::uint8_t>(value >> (8 * index)));
}

void putTag(std::vector<std::uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

// A RIFF wave file of 8-bit mono PCM: a falling tone with a little noise.
std::vector<std::uint8_t> makeWave(std::uint32_t rate, std::size_t sampleCount) {
    std::vector<std::uint8_t> samples(sampleCount);
    std::uint32_t noise = 12345;
    for (std::size_t index = 0; index < sampleCount; ++index) {
        noise = noise * 1103515245 + 12345;
        double tone = std::sin(index * (0.3 - 0.2 * index / sampleCount)) * 100;
        samples[index] = static_cast<std::uint8_t>(128 + std::lround(tone) + (noise >> 29));
    }
    std::vector<std::uint8_t> wave;
    putTag(wave, "RIFF");
    putLittleEndian(wave, static_cast<std::uint32_t>(36 + sampleCount), 4);
    putTag(wave, "WAVE");
    putTag(wave, "fmt ");
    putLittleEndian(wave, 16, 4);
    putLittleEndian(wave, 1, 2);     // PCM
    putLittleEndian(wave, 1, 2);     // mono
    putLittleEndian(wave, rate, 4);
    putLittleEndian(wave, rate, 4);  // bytes a second
    putLittleEndian(wave, 1, 2);     // bytes a frame
    putLittleEndian(wave, 8, 2);     // bits a sample
    putTag(wave, "data");
    putLittleEndian(wave, static_cast<std::uint32_t>(sampleCount), 4);
    wave.insert(wave.end(), samples.begin(), samples.end());
    return wave;
}

struct WaveContents {
    std::uint32_t rate = 0;
    std::vector<std::uint8_t> samples;
};

std::uint32_t readLittleEndian(const std::uint8_t* bytes, int count) {
    std::uint32_t value = 0;
    for (int index = count - 1; index >= 0; --index) value = value << 8 | bytes[index];
    return value;
}

WaveContents readWave(const std::vector<std::uint8_t>& wave) {
    WaveContents contents;
    for (std::size_t at = 12; at + 8 <= wave.size();) {
        std::uint32_t size = readLittleEndian(&wave[at + 4], 4);
        const std::uint8_t* body = &wave[at + 8];
        if (std::memcmp(&wave[at], "fmt ", 4) == 0) contents.rate = readLittleEndian(body + 4, 4);
        if (std::memcmp(&wave[at], "data", 4) == 0) contents.samples.assign(body, body + size);
        at += 8 + size + (size & 1);
    }
    return contents;
}

TEST(WavePlayback, WholeWaveComesOutExactlyAtItsRateWithBlocksJoinedSeamlessly) {
    const WaveContents wave = readWave(makeWave(11025, blockBytes * 3 + 2500));
    ASSERT_EQ(wave.samples.size(), blockBytes * 3 + 2500);
    const auto timeConstant = static_cast<std::uint8_t>(256 - std::lround(1'000'000.0 / wave.rate));
    const double rate = rateOfTimeConstant(timeConstant);

    CardBench card;
    const double feedAhead = card.output.feedAheadSeconds();
    ASSERT_TRUE(card.driver.resetDsp());
    card.driver.writeDsp(0xD1);
    const double start = card.clock.steadySeconds();
    std::vector<double> blockEnds;
    ASSERT_TRUE(card.driver.play(wave.samples, timeConstant, blockBytes,
                                 [&](std::size_t) { blockEnds.push_back(card.clock.steadySeconds()); }));

    EXPECT_EQ(card.output.samples, wave.samples);
    for (const auto& handOver : card.output.handOvers) ASSERT_EQ(handOver.rate, std::lround(rate));
    // Each block ends where the bytes before it have played, the feed-ahead
    // early: the next block's sound starts exactly where this one's stops.
    ASSERT_EQ(blockEnds.size(), 4u);
    for (std::size_t block = 0; block < blockEnds.size(); ++block) {
        std::size_t bytesSoFar = std::min(wave.samples.size(), (block + 1) * blockBytes);
        EXPECT_NEAR(blockEnds[block], start + bytesSoFar / rate - feedAhead, 1e-6) << "block " << block;
    }
    // The model device never ran dry, and nothing arrived ahead of its time.
    EXPECT_TRUE(card.output.gaps.empty()) << card.output.gaps.size() << " gaps, the first "
                                          << (card.output.gaps.empty() ? 0 : card.output.gaps[0]) << " s";
    std::size_t handedSoFar = 0;
    for (const auto& handOver : card.output.handOvers) {
        handedSoFar += handOver.count;
        ASSERT_LE(handedSoFar, (handOver.at + feedAhead - start) * rate + 1e-6);
    }
}

// The driver may start the next block a little after terminal count; within
// the feed-ahead the sound still joins up. Later, the card plays the next
// block from when it starts, whole, after a gap as long as the delay.
TEST(WavePlayback, NextBlockStartedLateJoinsWithinTheFeedAheadAndLeavesAGapAfterIt) {
    struct Case {
        double delay;
        double gap;
    };
    const double feedAhead = 0.005;
    const Case cases[] = {{0.0, 0.0}, {0.004, 0.0}, {0.050, 0.045}};
    for (const Case& entry : cases) {
        CardBench card(feedAhead);
        ASSERT_TRUE(card.driver.resetDsp());
        const double rate = rateOfTimeConstant(165);
        std::vector<std::uint8_t> first = patternBytes(3000, 1);
        std::vector<std::uint8_t> second = patternBytes(2000, 2);
        card.load(first);
        double start = card.clock.steadySeconds();
        card.dsp({0xD1, 0x40, 165, 0x14, 0xB7, 0x0B});
        ASSERT_TRUE(card.pollForTerminalCount());
        card.clock.advance(entry.delay);
        card.load(second);
        card.dsp({0x14, 0xCF, 0x07});
        std::optional<double> end = card.pollForTerminalCount();
        ASSERT_TRUE(end);

        double firstSoundEnd = start + 3000 / rate;
        double secondStart = std::max(firstSoundEnd, start + 3000 / rate - feedAhead + entry.delay);
        EXPECT_NEAR(*end, secondStart + 2000 / rate - feedAhead, 1e-6) << "delay " << entry.delay;
        first.insert(first.end(), second.begin(), second.end());
        EXPECT_EQ(card.output.samples, first) << "delay " << entry.delay;
        double gaps = 0;
        for (double gap : card.output.gaps) gaps += gap;
        EXPECT_NEAR(gaps, entry.gap, 1e-6) << "delay " << entry.delay;
    }
}

// A host device whose clock runs fast asks for sound sooner: the card gives
// it, all of it, and the block ends sooner.
TEST(WavePlayback, FastDeviceIsFedSoonerWithoutLosingBytes) {
    CardBench card(0.005);
    card.output.shortfallEachAsk = 0.00005;
    ASSERT_TRUE(card.driver.resetDsp());
    std::vector<std::uint8_t> bytes = patternBytes(10000);
    card.load(bytes);
    double start = card.clock.steadySeconds();
    card.dsp({0xD1, 0x40, 165, 0x14, 0x0F, 0x27});
    std::optional<double> end = card.pollForTerminalCount();
    ASSERT_TRUE(end);
    double nominal = 10000 / rateOfTimeConstant(165) - 0.005;
    EXPECT_LT(*end - start, nominal * 0.95);
    EXPECT_EQ(card.output.samples, bytes);
}

// A loaded machine: every idle of the driver's thread wakes later than asked.
class LateWakingClock : public testing_support::VirtualClock {
public:
    explicit LateWakingClock(double lateness) : lateness_(lateness) {}
    void sleepSeconds(double seconds) override { testing_support::VirtualClock::sleepSeconds(seconds + lateness_); }

private:
    double lateness_;
};

// A driver that wakes later than the feed-ahead would find each block's end
// only after its sound is over, and the blocks would not join. The card sees
// the late wake-ups and hands sound over further ahead, so they still do.
// (Only the very first wake-up, before any lateness was seen, comes too late
// for this output; the game's output has its device pull the sound itself.)
TEST(WavePlayback, LateWakingDriverStillGetsItsBlocksJoinedSeamlessly) {
    const double feedAhead = 0.005, lateness = 0.008;
    LateWakingClock clock(lateness);
    RecordingAudioOutput output(clock, feedAhead);
    EmulatedPc pc(clock, output);
    SingleCycleDriver driver(pc, pc.memory());
    ASSERT_TRUE(driver.resetDsp());
    driver.writeDsp(0xD1);
    const std::vector<std::uint8_t> bytes = patternBytes(blockBytes * 3);
    const double start = clock.steadySeconds();
    ASSERT_TRUE(driver.play(bytes, 165, blockBytes));
    EXPECT_EQ(output.samples, bytes);
    for (double gapEnd : output.gapEnds) EXPECT_LE(gapEnd - start, feedAhead + lateness + 0.001) << "a gap after the first wake-up";
    EXPECT_NEAR(pc.latenessAllowanceSeconds(), 2 * lateness, 1e-6) << "twice the lateness seen";
}

}  // namespace
}  // namespace platform
