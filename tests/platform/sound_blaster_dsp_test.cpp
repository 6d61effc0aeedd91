/*
 * Drives the sound card through PC port reads and writes and checks what comes out: the samples,
 * their rate, the time a block takes and the interrupts it raises. The usual path is to reset the
 * DSP, load bytes, send DSP commands, poll the DMA status until channel 1's terminal count and
 * compare the recorded output. A block command carries its length less one, low byte first. Status
 * polls also move the bench's clock while a block plays, and a block ends before its full playing
 * time by the feed-ahead, 5 ms on a bench made without an argument.
 */
#include <gtest/gtest.h>

#include "card_bench.h"

namespace platform {
namespace {

constexpr std::uint8_t elevenKilohertz = 165;  // 1,000,000 / 91: 10,989 bytes a second
constexpr double sampleSlack = 1e-6;           // seconds: well under one sample

TEST(SoundBlasterDsp, ResetAnswersWithAaInTheReadBuffer) {
    CardBench card;
    EXPECT_EQ(card.pc.in(0x22E) & 0x80, 0);  // nothing to read before a reset
    card.pc.out(0x226, 1);
    card.pc.out(0x226, 0);
    // Bit 7 of 0x22E is set while a byte waits in the read buffer, and reading 0x22A takes that
    // byte and lets the bit fall. Bit 7 of 0x22C works the other way round: set means the DSP
    // cannot take a command yet.
    EXPECT_NE(card.pc.in(0x22E) & 0x80, 0);
    EXPECT_EQ(card.pc.in(0x22A), 0xAA);
    EXPECT_EQ(card.pc.in(0x22E) & 0x80, 0);
    EXPECT_EQ(card.pc.in(0x22C) & 0x80, 0);  // ready for a command
    EXPECT_EQ(card.output.warmUps, 1);
}

// Unclaimed ports read 0xFF, so resetDsp sees bit 7 of the status set on its first poll. It
// returns false only because the data port then gives 0xFF and not 0xAA, which is why the
// comparison in the driver matters.
TEST(SoundBlasterDsp, NoCardAnswersAtAnotherBasePort) {
    for (std::uint16_t base : {0x210, 0x230, 0x240, 0x260, 0x280}) {
        CardBench card;
        SingleCycleDriver elsewhere(card.pc, card.pc.memory(), base);
        EXPECT_FALSE(elsewhere.resetDsp()) << std::hex << base;
        for (std::uint16_t offset : {0x4, 0x5, 0x6, 0xA, 0xC, 0xE})
            EXPECT_EQ(card.pc.in(base + offset), 0xFF) << std::hex << base + offset;
    }
}

// One block to play. The rate is 1,000,000 / (256 - timeConstant): 131 gives 8,000 bytes a second,
// 211 gives 22,222 and 234 gives 45,454. The length must be 1 to 65536, since it is sent less one
// in 16 bits.
struct BlockCase {
    const char* name;
    std::uint8_t timeConstant;
    std::uint32_t bytes;
    bool highSpeed;
};

// Turns the speaker on and sets the rate before the start command, because the block plays from
// that command on. Command 0x14 takes the length itself, while 0x91 takes no argument and relies
// on the length set by 0x48. For 7053 bytes the length sent is 7052, or 0x1B8C: low 0x8C, high
// 0x1B.
void startBlock(CardBench& card, const BlockCase& block) {
    std::uint8_t low = (block.bytes - 1) & 0xFF;
    std::uint8_t high = ((block.bytes - 1) >> 8) & 0xFF;
    card.dsp({0xD1, 0x40, block.timeConstant});
    if (block.highSpeed)
        card.dsp({0x48, low, high, 0x91});
    else
        card.dsp({0x14, low, high});
}

TEST(SoundBlasterDsp, BlockPlaysExactlyItsBytesAtTheTimeConstantsRateAndEndsWhenPlayed) {
    const BlockCase cases[] = {
        {"0x14 at 11 kHz", elevenKilohertz, 7053, false},
        {"0x14 at 8 kHz, one byte", 131, 1, false},
        {"0x14, a whole 64 KB page", 211, 65536, false},
        {"0x91 at 45 kHz", 234, 4000, true},
        {"0x91 at 22 kHz", 211, 22050, true},
    };
    for (double feedAhead : {0.0, 0.005, 0.020}) {
        for (const BlockCase& block : cases) {
            CardBench card(feedAhead);
            ASSERT_TRUE(card.driver.resetDsp());
            std::vector<std::uint8_t> bytes = patternBytes(block.bytes);
            card.load(bytes);
            double start = card.clock.steadySeconds();
            startBlock(card, block);
            std::optional<double> end = card.pollForTerminalCount();
            ASSERT_TRUE(end) << block.name;

            double rate = rateOfTimeConstant(block.timeConstant);
            // 7053 bytes at 10,989 a second last 0.642 s, so with a feed-ahead of 5 ms the end
            // comes at 0.637 s. One byte at 8 kHz lasts 0.125 ms, less than that feed-ahead, and
            // the max keeps its expected end from falling before the start.
            double expectedEnd = start + std::max(0.0, block.bytes / rate - feedAhead);
            EXPECT_NEAR(*end, expectedEnd, sampleSlack) << block.name << ", feed-ahead " << feedAhead;
            EXPECT_EQ(card.output.samples, bytes) << block.name;
            for (const auto& handOver : card.output.handOvers)
                ASSERT_EQ(handOver.rate, std::lround(rate)) << block.name;
        }
    }
}

// The driver starts a block, clears the controller's terminal-count bits
// with one status read, then polls. A block shorter than the feed-ahead
// (here as a busy host's lateness allowance makes it) must not be over
// before that first read, or its end is never seen.
TEST(SoundBlasterDsp, BlockShorterThanTheFeedAheadEndsAfterTheDriversClearingRead) {
    // Every block here is shorter than the smallest feed-ahead of 0.1 s, so all its bytes are due
    // at once: the longest, 1963 bytes at 22,222 a second, lasts 88 ms.
    const BlockCase cases[] = {
        {"0x14 at 8 kHz, one byte", 131, 1, false},
        {"0x14 at 22 kHz, a short last block", 211, 1963, false},
        {"0x91 at 45 kHz, two bytes", 234, 2, true},
    };
    for (double feedAhead : {0.1, 0.3}) {
        for (const BlockCase& block : cases) {
            CardBench card(feedAhead);
            ASSERT_TRUE(card.driver.resetDsp());
            std::vector<std::uint8_t> bytes = patternBytes(block.bytes);
            card.load(bytes);
            startBlock(card, block);
            card.driver.clearTerminalCounts();
            card.driver.pollLimit = 1000;
            ASSERT_TRUE(card.pollForTerminalCount()) << block.name << ", feed-ahead " << feedAhead;
            EXPECT_EQ(card.output.samples, bytes) << block.name;
        }
    }
}

// At every poll the card has handed over what is due, and nothing more.
TEST(SoundBlasterDsp, BytesAreHandedOverAsTheyComeDueNotAhead) {
    const double feedAhead = 0.005;
    CardBench card(feedAhead);
    ASSERT_TRUE(card.driver.resetDsp());
    card.load(patternBytes(20000));
    double start = card.clock.steadySeconds();
    // The length 0x4E1F is 19999, for the 20000 bytes loaded.
    card.dsp({0xD1, 0x40, elevenKilohertz, 0x14, 0x1F, 0x4E});
    double rate = rateOfTimeConstant(elevenKilohertz);
    int polls = 0;
    // The status is read before each check, so the card has caught up with the clock when the
    // samples are counted. The bound on polls ends the loop if the terminal count never comes.
    for (; polls < 100'000 && !(card.pc.in(0x08) & 0x02); ++polls) {
        // One millisecond in, (0.001 + 0.005) * 10,989 is 65.9, so 65 whole bytes are due. The
        // added 1e-6 keeps a product that rounding left just under a whole number from losing a
        // byte.
        double due = std::floor((card.clock.steadySeconds() + feedAhead - start) * rate + 1e-6);
        ASSERT_EQ(static_cast<double>(card.output.samples.size()), std::min(due, 20000.0)) << "poll " << polls;
    }
    EXPECT_EQ(card.output.samples.size(), 20000u);
    // Each status read idles a millisecond at most: over 1.8 s of sound
    // the driver's loop went round about 1,800 times, not millions.
    EXPECT_NEAR(polls, (20000 / rate - feedAhead) * 1000, 2);
}

// A driver's wait loop must let time pass, but its other port reads must not slow it down. The
// idle therefore depends both on which port is read and on whether a block is playing.
TEST(SoundBlasterDsp, OnlyPolledStatusReadsIdleAndOnlyWhileABlockPlays) {
    CardBench card;
    ASSERT_TRUE(card.driver.resetDsp());
    double before = card.clock.steadySeconds();
    card.pc.in(0x08);
    EXPECT_EQ(card.clock.steadySeconds(), before);  // no block: at once
    card.load(patternBytes(1000));
    // 0x03E7 asks for 1000 bytes, which last 91 ms, so the block is still playing through the
    // three idling reads below.
    card.dsp({0x40, elevenKilohertz, 0x14, 0xE7, 0x03});
    for (std::uint16_t port : {0x22A, 0x22C, 0x02, 0x83, 0x20}) card.pc.in(port);
    EXPECT_EQ(card.clock.steadySeconds(), before);
    // The status registers of both DMA controllers and the DSP's read status count as polls, each
    // costing one millisecond.
    for (std::uint16_t port : {0x08, 0xD0, 0x22E}) {
        double at = card.clock.steadySeconds();
        card.pc.in(port);
        EXPECT_NEAR(card.clock.steadySeconds() - at, 0.001, 1e-12) << std::hex << port;
    }
}

// In stereo the bytes alternate left and right, and the output is one mono sample for each pair.
// The number of samples and their rate both halve, so the playing time stays that of the same
// bytes in mono.
TEST(SoundBlasterDsp, StereoHalvesTheRateOfEachSideAndPlaysEachPairAsItsAverage) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::uint8_t, std::uint8_t>> mixerWrites;
        bool stereo;
    };
    const Case cases[] = {
        {"mono", {}, false},
        {"stereo", {{0x0E, 0x02}}, true},
        {"stereo with the filter bypassed", {{0x0E, 0x22}}, true},
        {"stereo, then a mixer reset", {{0x0E, 0x02}, {0x00, 0x00}}, false},
    };
    const std::vector<std::uint8_t> pairs = {0x00, 0xFF, 0x10, 0x20, 0x80, 0x81, 0xF0, 0x10};
    // An average that falls on a half rounds up: 0x00 and 0xFF give 127.5 and so 0x80, and 0x80
    // and 0x81 give 0x81.
    const std::vector<std::uint8_t> pairAverages = {0x80, 0x18, 0x81, 0x80};
    std::vector<std::uint8_t> bytes, averages;
    for (int repeat = 0; repeat < 200; ++repeat) {
        bytes.insert(bytes.end(), pairs.begin(), pairs.end());
        averages.insert(averages.end(), pairAverages.begin(), pairAverages.end());
    }
    for (const Case& entry : cases) {
        CardBench card;
        ASSERT_TRUE(card.driver.resetDsp());
        for (auto [index, value] : entry.mixerWrites) card.mixer(index, value);
        card.load(bytes);
        double start = card.clock.steadySeconds();
        card.dsp({0xD1, 0x40, elevenKilohertz, 0x14, 0x3F, 0x06});  // 1600 bytes
        std::optional<double> end = card.pollForTerminalCount();
        ASSERT_TRUE(end) << entry.name;
        double rate = rateOfTimeConstant(elevenKilohertz);
        // The same bytes take the same time: the rate counts both sides.
        EXPECT_NEAR(*end - start, bytes.size() / rate - card.output.feedAheadSeconds(), sampleSlack) << entry.name;
        EXPECT_EQ(card.output.samples, entry.stereo ? averages : bytes) << entry.name;
        EXPECT_EQ(card.output.handOvers.back().rate, std::lround(entry.stereo ? rate / 2 : rate)) << entry.name;
    }
}

// Each block has three bytes, so 0x50 is left without a partner when the first one ends. It must
// wait for the 0x70 that opens the second: the pairs are 0x10 with 0x30, 0x50 with 0x70, and 0x00
// with 0x02.
TEST(SoundBlasterDsp, StereoPairSplitAcrossBlocksStaysTogether) {
    CardBench card;
    ASSERT_TRUE(card.driver.resetDsp());
    card.mixer(0x0E, 0x02);
    card.dsp({0xD1, 0x40, elevenKilohertz});
    for (const std::vector<std::uint8_t>& block : {std::vector<std::uint8_t>{0x10, 0x30, 0x50},
                                                   std::vector<std::uint8_t>{0x70, 0x00, 0x02}}) {
        card.load(block);
        card.dsp({0x14, 0x02, 0x00});
        ASSERT_TRUE(card.pollForTerminalCount());
    }
    EXPECT_EQ(card.output.samples, (std::vector<std::uint8_t>{0x20, 0x60, 0x01}));
}

TEST(SoundBlasterDsp, MasterVolumeAttenuatesEachSide) {
    struct Case {
        std::uint8_t volume;
        bool stereo;
        std::vector<std::uint8_t> bytes;
        std::vector<std::uint8_t> expected;
    };
    const Case cases[] = {
        {0xFF, false, {0x00, 0x40, 0xFF}, {0x00, 0x40, 0xFF}},  // full volume leaves samples alone
        {0xDD, false, {0x00, 0xFF}, {47, 208}},                 // one step down: -4 dB
        {0x11, false, {0x00, 0xFF}, {123, 133}},                // lowest: -28 dB
        {0x00, false, {0x80}, {0x80}},                          // silence stays silence
        {0xF1, true, {0x00, 0xFF}, {67}},                       // left full, right -28 dB
        {0x1F, true, {0x00, 0xFF}, {189}},
    };
    for (const Case& entry : cases) {
        CardBench card;
        ASSERT_TRUE(card.driver.resetDsp());
        card.mixer(0x22, entry.volume);
        if (entry.stereo) card.mixer(0x0E, 0x02);
        card.load(entry.bytes);
        card.dsp({0xD1, 0x40, elevenKilohertz, 0x14, static_cast<std::uint8_t>(entry.bytes.size() - 1), 0x00});
        ASSERT_TRUE(card.pollForTerminalCount());
        EXPECT_EQ(card.output.samples, entry.expected) << std::hex << "volume " << int(entry.volume);
    }
}

TEST(SoundBlasterDsp, MixerRegistersReadBackAndResetToFullVolumeMono) {
    CardBench card;
    card.mixer(0x22, 0x35);
    card.mixer(0x0E, 0x22);
    card.mixer(0x04, 0x99);
    // Port 0x224 selects the register that 0x225 then reads. It has to be set again here, because
    // the last write left register 0x04 selected.
    card.pc.out(0x224, 0x22);
    EXPECT_EQ(card.pc.in(0x225), 0x35);
    // A write to register 0 resets the mixer.
    card.mixer(0x00, 0x00);
    for (auto [index, value] : {std::pair{0x22, 0xFF}, std::pair{0x0E, 0x00}, std::pair{0x04, 0x00}}) {
        card.pc.out(0x224, static_cast<std::uint8_t>(index));
        EXPECT_EQ(card.pc.in(0x225), value) << std::hex << index;
    }
}

// With the speaker off the block still takes its full time and reaches terminal count, so a driver
// waiting for it does not hang. Only the samples change, to 0x80, the midpoint of unsigned 8-bit
// sound.
TEST(SoundBlasterDsp, SpeakerOffPlaysSilenceForTheSameTime) {
    struct Case {
        const char* name;
        std::initializer_list<std::uint8_t> before;
        bool heard;
    };
    const Case cases[] = {
        {"never turned on", {}, false},
        {"on", {0xD1}, true},
        {"on, then off", {0xD1, 0xD3}, false},
    };
    const std::vector<std::uint8_t> bytes = patternBytes(500);
    for (const Case& entry : cases) {
        CardBench card;
        ASSERT_TRUE(card.driver.resetDsp());
        card.dsp(entry.before);
        card.load(bytes);
        double start = card.clock.steadySeconds();
        card.dsp({0x40, elevenKilohertz, 0x14, 0xF3, 0x01});
        std::optional<double> end = card.pollForTerminalCount();
        ASSERT_TRUE(end) << entry.name;
        EXPECT_NEAR(*end - start, 500 / rateOfTimeConstant(elevenKilohertz) - 0.005, sampleSlack) << entry.name;
        EXPECT_EQ(card.output.samples, entry.heard ? bytes : std::vector<std::uint8_t>(500, 0x80)) << entry.name;
    }
}

TEST(SoundBlasterDsp, ResetTurnsTheSpeakerOffAndStopsTheBlock) {
    CardBench card;
    ASSERT_TRUE(card.driver.resetDsp());
    card.load(patternBytes(5000));
    card.dsp({0xD1, 0x40, elevenKilohertz, 0x14, 0x87, 0x13});
    card.clock.advance(0.1);
    // Advancing the clock is followed by a port access before the samples are counted, so that the
    // card has handed over what came due in the meantime.
    card.pc.in(0x22C);
    std::size_t playedBeforeReset = card.output.samples.size();
    ASSERT_GT(playedBeforeReset, 0u);
    ASSERT_TRUE(card.driver.resetDsp());
    // The 5000 bytes would have lasted 0.455 s, so a full second takes the clock past the point
    // where the block would have ended by itself.
    card.clock.advance(1.0);
    EXPECT_EQ(card.pc.in(0x08), 0);
    EXPECT_EQ(card.output.samples.size(), playedBeforeReset);
    card.load({0x10, 0x20});
    card.dsp({0x14, 0x01, 0x00});
    ASSERT_TRUE(card.pollForTerminalCount());
    // No 0xD1 was sent after the second reset, so the last sample is silence and not the loaded
    // 0x20.
    EXPECT_EQ(card.output.samples.back(), 0x80);
}

// The unknown bytes sit right before commands that matter, so one wrongly taken as having an
// argument shows up. If 0xD0 swallowed 0xD1 the output would be silence, and if 0x10 swallowed
// 0x40 the rate would not be 10989.
TEST(SoundBlasterDsp, CommandsItDoesNotKnowAreIgnoredAndTakeNoArguments) {
    CardBench card;
    ASSERT_TRUE(card.driver.resetDsp());
    card.load(patternBytes(300));
    card.dsp({0xE1, 0x04, 0xF2, 0xD0, 0xD1, 0x10, 0x40, elevenKilohertz, 0x14, 0x2B, 0x01});
    ASSERT_TRUE(card.pollForTerminalCount());
    EXPECT_EQ(card.output.samples, patternBytes(300));
    EXPECT_EQ(card.output.handOvers.front().rate, 10989);
}

TEST(SoundBlasterDsp, TransferOnAChannelTheCardIsNotOnNeverHappens) {
    struct Case {
        int channel;
        std::uint16_t mask, mode, flipFlop, address, count, page, status;
    };
    const Case cases[] = {
        {0, 0x0A, 0x0B, 0x0C, 0x00, 0x01, 0x87, 0x08},
        {3, 0x0A, 0x0B, 0x0C, 0x06, 0x07, 0x82, 0x08},
        {5, 0xD4, 0xD6, 0xD8, 0xC4, 0xC6, 0x8B, 0xD0},
    };
    for (const Case& entry : cases) {
        CardBench card;
        ASSERT_TRUE(card.driver.resetDsp());
        // The mask and mode registers number channels 0 to 3 within their controller, so channel 5
        // is channel 1 of the second one.
        std::uint8_t within = entry.channel & 3;
        card.pc.out(entry.mask, 0x04 | within);
        card.pc.out(entry.flipFlop, 0);
        card.pc.out(entry.mode, 0x48 | within);
        // Address and count each take two writes, low byte first, after the flip-flop is cleared.
        // With the write below, the address is 0 and the count 0x0100.
        for (std::uint16_t port : {entry.address, entry.address, entry.count}) card.pc.out(port, 0);
        card.pc.out(entry.count, 1);
        card.pc.out(entry.page, 0x03);
        card.pc.out(entry.mask, within);
        card.dsp({0xD1, 0x40, elevenKilohertz, 0x14, 0xFF, 0x00});
        int terminalCounts = 0;
        // Reading a status register clears its terminal-count bits, so each poll must look at both
        // controllers and keep what it finds. The 256 bytes asked of the DSP would last only 23
        // ms.
        for (int poll = 0; poll < 2000; ++poll) terminalCounts += (card.pc.in(0x08) | card.pc.in(0xD0)) != 0;
        EXPECT_EQ(terminalCounts, 0) << "channel " << entry.channel;
        EXPECT_TRUE(card.output.samples.empty()) << "channel " << entry.channel;
        EXPECT_EQ(card.pc.interruptController().requested(), 0) << "channel " << entry.channel;
    }
}

TEST(SoundBlasterDsp, MaskedChannelStallsTheBlockWhichGoesOnWhenUnmasked) {
    CardBench card;
    ASSERT_TRUE(card.driver.resetDsp());
    std::vector<std::uint8_t> bytes = patternBytes(4000);
    card.load(bytes);
    double start = card.clock.steadySeconds();
    card.dsp({0xD1, 0x40, elevenKilohertz, 0x14, 0x9F, 0x0F});
    card.clock.advance(0.1);
    // Writing 0x05 sets the mask bit of channel 1, and 0x01 further down clears it. The samples
    // are counted after the masking, so bytes due by then are not taken for bytes played during
    // the stall.
    card.pc.out(0x0A, 0x05);
    std::size_t beforeStall = card.output.samples.size();
    for (int poll = 0; poll < 200; ++poll) ASSERT_EQ(card.pc.in(0x08), 0);
    EXPECT_EQ(card.output.samples.size(), beforeStall);
    card.pc.out(0x0A, 0x01);
    std::optional<double> end = card.pollForTerminalCount();
    ASSERT_TRUE(end);
    EXPECT_EQ(card.output.samples, bytes);
    // The 200 polls of the stall idle a millisecond each, which puts the end 0.2 s later: 0.364 -
    // 0.005 + 0.2 = 0.559 s.
    EXPECT_NEAR(*end - start, 4000 / rateOfTimeConstant(elevenKilohertz) - 0.005 + 0.2, 0.002);
}

// The value 0x20 in both registers is bit 5, the card's interrupt line. The request and in-service
// bits are cleared separately, the first by reading 0x22E and the second by the end-of-interrupt
// command, so a handler has to do both.
TEST(SoundBlasterDsp, InterruptIsRaisedAtTheEndOfEachBlockAndClearedByTheAcknowledgeAndTheEoi) {
    CardBench card;
    ASSERT_TRUE(card.driver.resetDsp());
    const InterruptLines& pic = card.pc.interruptController();
    for (int block = 1; block <= 2; ++block) {
        card.load(patternBytes(800));
        card.dsp({0x40, elevenKilohertz, 0x14, 0x1F, 0x03});
        card.clock.advance(0.01);
        card.pc.in(0x22C);
        EXPECT_EQ(pic.requested(), 0) << "block " << block;
        bool ended = false;
        // Polls the port directly, since the interrupt must be seen before anything acknowledges
        // it.
        for (int poll = 0; poll < 100'000 && !ended; ++poll) ended = (card.pc.in(0x08) & 0x02) != 0;
        ASSERT_TRUE(ended) << "block " << block;
        EXPECT_EQ(pic.requested(), 0x20) << "block " << block;
        EXPECT_EQ(pic.inService(), 0x20) << "block " << block;
        card.pc.in(0x22E);
        EXPECT_EQ(pic.requested(), 0) << "block " << block;
        EXPECT_EQ(pic.inService(), 0x20) << "block " << block;
        card.pc.out(0x20, 0x20);
        EXPECT_EQ(pic.inService(), 0) << "block " << block;
        EXPECT_EQ(pic.endOfInterruptCount(), block);
    }
    // Port 0x20 reads the request register, or after OCW3 0x0B the in-service one.
    card.load(patternBytes(10));
    // No end-of-interrupt follows this block, so its in-service bit is still set when port 0x20 is
    // switched to show that register.
    card.dsp({0x14, 0x09, 0x00});
    ASSERT_TRUE(card.pollForTerminalCount());
    EXPECT_EQ(card.pc.in(0x20), 0);
    card.pc.out(0x20, 0x0B);
    EXPECT_EQ(card.pc.in(0x20), 0x20);
    card.pc.out(0x20, 0x0A);
    EXPECT_EQ(card.pc.in(0x20), 0);
}

}  // namespace
}  // namespace platform
