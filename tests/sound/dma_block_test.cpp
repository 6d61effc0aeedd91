/*
 * Plays single DMA blocks against a recorded card and compares the port traffic with exact
 * expected bytes. A call to play programs the DMA controller, sends the DSP its commands, then
 * polls until the transfer ends or is given up. The last argument is the block's number within the
 * sound: block 1 also sets the rate and the mixer, later blocks rely on that. Time runs on the
 * virtual clock shared with the card's waits.
 */
#include "sound/dma_block.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "sound/recorded_card.h"

namespace {

using testing_support::PortAccess;

// RecordedCard is a base class, so its clock, waits, bus and dsp exist before the player that is
// built from dsp and waits. GoogleTest makes a new fixture for each test, so the access log starts
// empty.
struct DmaBlock : ::testing::Test, testing_support::RecordedCard {
    sound::DmaBlockPlayer blocks{dsp, waits, 1};
    // Segment 0x2A3F times 16 plus offset 0 is the linear address 0x2A3F0.
    platform::RealModeBlock blockAt0x2A3F0{0x2A3F, 0x0000, 7053};
};

TEST_F(DmaBlock, FirstBlockOfAMonoSoundWritesTheseBytesInThisOrder) {
    // The list below holds this constant as a literal, so a change in the rate formula stops the
    // test here and not as a puzzling byte mismatch.
    ASSERT_EQ(sound::timeConstant(1, 11000), 0xA5);
    EXPECT_TRUE(blocks.play(blockAt0x2A3F0, 7053, 11000, 11000, 1, 1));
    // The channel is masked (0x05) before its registers change and unmasked (0x01) only after
    // them. Writing 0x0C resets the byte flip-flop, so each register takes its low byte first. The
    // address goes out as F0, A3 and page 02. The count is length minus one, 7052 = 0x1B8C, sent
    // as 8C, 1B to the controller and again to the DSP after command 0x14.
    std::vector<PortAccess> expected = {
        {true, 0x0A, 0x05}, {true, 0x0C, 0x00}, {true, 0x0B, 0x49}, {true, 0x02, 0xF0}, {true, 0x02, 0xA3},
        {true, 0x83, 0x02}, {true, 0x03, 0x8C}, {true, 0x03, 0x1B}, {true, 0x0A, 0x01}, {true, 0x22C, 0x40},
        {true, 0x22C, 0xA5}, {true, 0x224, 0x00}, {true, 0x225, 0x00}, {true, 0x224, 0x22}, {true, 0x225, 0xFF},
        {true, 0x22C, 0x14}, {true, 0x22C, 0x8C}, {true, 0x22C, 0x1B},
    };
    std::vector<PortAccess> writes = bus.writes();
    ASSERT_EQ(writes.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(writes[i], expected[i]) << i << ": " << testing_support::describe(writes[i]);
    // Every DSP byte waited for the write status first.
    for (std::size_t i = 1; i < bus.accesses.size(); ++i) {
        if (bus.accesses[i].isWrite && bus.accesses[i].port == 0x22C) {
            EXPECT_EQ(bus.accesses[i - 1], (PortAccess{false, 0x22C, 0}));
        }
    }
    // Then the status port once, then until the channel's bit, then the DSP's read status.
    std::vector<PortAccess> tail(bus.accesses.end() - 5, bus.accesses.end());
    EXPECT_EQ(tail.back(), (PortAccess{false, 0x22E, 0}));
    for (std::size_t i = 0; i + 1 < tail.size(); ++i) EXPECT_EQ(tail[i], (PortAccess{false, 0x08, 0}));
}

TEST_F(DmaBlock, LaterBlocksSetNeitherRateNorMixer) {
    EXPECT_TRUE(blocks.play(blockAt0x2A3F0, 100, 11000, 11000, 1, 2));
    // No 0x40 and time constant come first here, only the command and 100 - 1 = 99 as low and high
    // byte.
    EXPECT_EQ(bus.dspBytes(), (std::vector<std::uint8_t>{0x14, 99, 0}));
    for (const PortAccess& write : bus.writes()) EXPECT_NE(write.port, 0x224);
}

TEST_F(DmaBlock, ByteRateChoosesTheCommand) {
    struct Case {
        std::int32_t sampleRate, byteRate;
        std::int16_t channels;
        std::vector<std::uint8_t> startBytes;
    };
    // The byte rate decides, not the sample rate: up to 22000 the block starts with 0x14, from
    // 22001 its size is set with 0x48 and started with 0x91. The third row has a low sample rate
    // with a high byte rate to tell the two apart. Block number 2 keeps the rate bytes out of the
    // comparison.
    const Case cases[] = {
        {22000, 22000, 1, {0x14, 0x09, 0x00}},
        {22000, 22001, 1, {0x48, 0x09, 0x00, 0x91}},
        {11000, 22050, 1, {0x48, 0x09, 0x00, 0x91}},
        {11025, 22050, 2, {0x48, 0x09, 0x00, 0x91}},
    };
    for (const Case& c : cases) {
        bus.accesses.clear();
        EXPECT_TRUE(blocks.play(blockAt0x2A3F0, 10, c.sampleRate, c.byteRate, c.channels, 2));
        EXPECT_EQ(bus.dspBytes(), c.startBytes) << c.byteRate;
    }
}

TEST_F(DmaBlock, StereoTimeConstantAndMixer) {
    EXPECT_TRUE(blocks.play(blockAt0x2A3F0, 10, 11025, 22050, 2, 1));
    std::vector<std::uint8_t> dspBytes = bus.dspBytes();
    ASSERT_GE(dspBytes.size(), 2u);
    EXPECT_EQ(dspBytes[1], sound::timeConstant(1, 22050)) << "from twice the sample rate";
    std::vector<PortAccess> writes = bus.writes();
    // The mixer takes a register index on 0x224 and its value on 0x225, so the value must be the
    // very next write after the index.
    auto mixerOutput = std::find(writes.begin(), writes.end(), PortAccess{true, 0x224, 0x0E});
    ASSERT_NE(mixerOutput, writes.end());
    EXPECT_EQ(*(mixerOutput + 1), (PortAccess{true, 0x225, 0x22}));
}

TEST_F(DmaBlock, OneByteBlockCountsZero) {
    EXPECT_TRUE(blocks.play(blockAt0x2A3F0, 1, 11000, 11000, 1, 2));
    std::vector<PortAccess> writes = bus.writes();
    // Writes 6 and 7 are the two count bytes, in the order the first test fixes. The controller
    // transfers one byte more than its count, hence zero for one byte.
    EXPECT_EQ(writes[6], (PortAccess{true, 0x03, 0x00}));
    EXPECT_EQ(writes[7], (PortAccess{true, 0x03, 0x00}));
    EXPECT_EQ(bus.dspBytes(), (std::vector<std::uint8_t>{0x14, 0x00, 0x00}));
}

// The constant is 256 - 1000000 / (channels * rate): for 11025, 256 - 90.7 rounds to 165. The
// quotient must fit 16 signed bits, which 32258 for a rate of 31 does and 33333 for 30 does not. A
// rate of 1000 gives -744, whose low byte is 24. Zero channels yield 0 instead of a division by
// zero.
TEST(TimeConstant, RoundsHalvesToEvenAndKeepsTheLowByte) {
    EXPECT_EQ(sound::timeConstant(1, 11025), 165);
    EXPECT_EQ(sound::timeConstant(1, 22050), 211);
    EXPECT_EQ(sound::timeConstant(2, 11025), 211);
    EXPECT_EQ(sound::timeConstant(1, 8000), 131);
    EXPECT_EQ(sound::timeConstant(1, 1000000), 255);
    EXPECT_EQ(sound::timeConstant(1, 1000), static_cast<std::uint8_t>(256 - 1000));
    EXPECT_EQ(sound::timeConstant(1, 31), static_cast<std::uint8_t>(static_cast<std::uint16_t>(256 - 32258)));
    EXPECT_EQ(sound::timeConstant(1, 30), 0) << "no constant fits: the slowest rate";
    EXPECT_EQ(sound::timeConstant(0, 11025), 0);
}

TEST_F(DmaBlock, ACardThatNeverFinishesIsGivenUp) {
    bus.finishesTransfers = false;
    float start = waits.now();
    EXPECT_FALSE(blocks.play(blockAt0x2A3F0, 1000, 11000, 11000, 1, 1));
    // 1000 bytes at 11000 a second last about 0.09 s, so nearly all of the time allowed here is
    // for giving up.
    EXPECT_LT(waits.secondsSince(start), 3.0f);
}

TEST_F(DmaBlock, HighChannelsUseTheSecondControllerInWords) {
    sound::DmaBlockPlayer channel5{dsp, waits, 5};
    bus.finishesTransfers = false;
    EXPECT_FALSE(channel5.play(blockAt0x2A3F0, 100, 11000, 11000, 1, 2)) << "no card there: given up";
    std::vector<PortAccess> writes = bus.writes();
    ASSERT_GE(writes.size(), 9u);
    // Channel 5 is channel 1 of the second controller, so the mask byte is again 4 + 1 = 0x05.
    EXPECT_EQ(writes[0], (PortAccess{true, 0xD4, 0x05}));
    EXPECT_EQ(writes[2], (PortAccess{true, 0xD6, 0x49}));
    EXPECT_EQ(writes[3], (PortAccess{true, 0xC4, 0xF8})) << "0x2A3F0 / 2 = 0x151F8";
    EXPECT_EQ(writes[4], (PortAccess{true, 0xC4, 0x51}));
    // The page register keeps bits 16 and up of the byte address, 0x02; only the 16 bits sent to
    // 0xC4 come from the halved address.
    EXPECT_EQ(writes[5], (PortAccess{true, 0x8B, 0x02}));
    EXPECT_EQ(writes[8], (PortAccess{true, 0xD4, 0x01}));
}

}  // namespace
