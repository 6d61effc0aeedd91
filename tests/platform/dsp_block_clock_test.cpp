#include "platform/pc/dsp_block_clock.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

constexpr double rate = 8000;  // bytes a second

TEST(DspBlockClock, BytesComeDueAtTheRateFromTheStartAheadByTheFeedAhead) {
    struct Case {
        double secondsAfterStart;
        double feedAhead;
        std::uint32_t due;
    };
    const Case cases[] = {
        {-1.0, 0, 0},           // not begun yet
        {0, 0, 0},              // the first byte is heard at the start itself, not before
        {0.5 / rate, 0, 0},     // half a byte's time
        {1 / rate, 0, 1},
        {0.1, 0, 800},          // a byte exactly due is due, whatever the rounding of 0.1
        {0.1, 0.02, 960},        // the feed-ahead hands bytes over before they are heard
        {-0.05, 0.05, 0},
        {0.5, 0, 1000},         // never more than the block holds
        {0.124875, 0, 999},
    };
    for (const Case& c : cases) {
        DspBlockClock clock;
        clock.start(10.0, 1000, rate);
        EXPECT_EQ(clock.bytesDue(10.0 + c.secondsAfterStart, c.feedAhead), c.due)
            << c.secondsAfterStart << " s after the start, " << c.feedAhead << " s ahead";
    }
}

TEST(DspBlockClock, TheBlockEndsWhenItsLastByteIsHandedOver) {
    DspBlockClock clock;
    clock.start(0, 100, rate);
    EXPECT_TRUE(clock.running());
    EXPECT_FALSE(clock.handedOver(60));
    EXPECT_EQ(clock.handedOverSoFar(), 60u);
    EXPECT_FALSE(clock.handedOver(39));
    EXPECT_TRUE(clock.handedOver(1)) << "the hundredth byte ends the block";
    EXPECT_FALSE(clock.running());
    EXPECT_FALSE(clock.handedOver(5)) << "a block ends once";
    EXPECT_EQ(clock.handedOverSoFar(), 100u) << "never more than the block";
    EXPECT_EQ(clock.secondsUntilFinished(0, 0), 0);

    DspBlockClock empty;
    empty.start(0, 0, rate);
    EXPECT_FALSE(empty.running()) << "a block of no bytes is over before it starts";
}

TEST(DspBlockClock, ABlockStartedEarlyFollowsTheSoundBeforeItWithoutAGap) {
    // The first block's 800 bytes are handed over ahead of time; its sound
    // lasts until 1.1 s.
    DspBlockClock clock;
    clock.start(1.0, 800, rate);
    clock.handedOver(800);
    EXPECT_NEAR(clock.soundEnd(), 1.1, 1e-12);
    clock.start(1.02, 400, rate);
    EXPECT_EQ(clock.bytesDue(1.1, 0), 0u) << "the next block is heard from where the first ends";
    EXPECT_EQ(clock.bytesDue(1.15, 0), 400u);
    EXPECT_NEAR(clock.secondsUntilFinished(1.02, 0.01), 0.12, 1e-12) << "the second block's end, less the feed-ahead";

    // A block started while another is still being handed over takes over
    // where the handed-over part ends, at its own rate.
    DspBlockClock midway;
    midway.start(0, 800, rate);
    midway.handedOver(400);
    midway.start(0.01, 100, 2 * rate);
    EXPECT_EQ(midway.bytesDue(0.05, 0), 0u);
    EXPECT_EQ(midway.bytesDue(0.05 + 50 / (2 * rate), 0), 50u);

    // After the sound has ended, a new block starts when it is started.
    DspBlockClock later;
    later.start(0, 80, rate);
    later.handedOver(80);
    later.start(5.0, 80, rate);
    EXPECT_EQ(later.bytesDue(5.005, 0), 40u);
}

TEST(DspBlockClock, LateBytesMoveTheRestBackAndAHungryDeviceBringsThemForward) {
    DspBlockClock clock;
    clock.start(0, 8000, rate);
    EXPECT_EQ(clock.bytesDue(0.5, 0), 4000u);
    clock.delay(800);
    EXPECT_EQ(clock.bytesDue(0.5, 0), 3200u) << "800 missing bytes cost a tenth of a second";
    EXPECT_NEAR(clock.soundEnd(), 1.1, 1e-12);
    clock.bringForward(0.25);
    EXPECT_EQ(clock.bytesDue(0.5, 0), 5200u);
    EXPECT_NEAR(clock.secondsUntilFinished(0.5, 0), 0.35, 1e-12);
    EXPECT_EQ(clock.secondsUntilFinished(0.9, 0), 0) << "never below zero";
}

TEST(DspBlockClock, StoppingForgetsTheBlockAndItsSound) {
    DspBlockClock clock;
    clock.start(0, 800, rate);
    clock.handedOver(800);           // heard until 0.1 s
    clock.start(0.02, 8000, rate);   // to be heard from 0.1 s on
    clock.handedOver(100);
    clock.stop();
    EXPECT_FALSE(clock.running());
    EXPECT_EQ(clock.bytesDue(0.5, 0), 0u) << "a stopped clock has nothing due";
    clock.start(0.03, 800, rate);
    EXPECT_EQ(clock.bytesDue(0.08, 0), 400u) << "the next block does not wait for the stopped ones' sound";
}

}  // namespace
}  // namespace platform
