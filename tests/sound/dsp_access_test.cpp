/*
 * Checks the DSP handshake on a recorded card at port 0x220: the reset sequence, the wait before a
 * write, and the time-outs that end both when the card stays silent. The tests read the bus's
 * access log for order and the shared virtual clock for duration. Replacing the fixture's clock
 * value moves the time seen by the waits too, which is how the midnight cases are set up.
 */
#include "sound/dsp_access.h"

#include <gtest/gtest.h>

#include "sound/recorded_card.h"

namespace {

using testing_support::PortAccess;

struct Dsp : ::testing::Test, testing_support::RecordedCard {};

TEST_F(Dsp, ResetWritesOneThenZeroAndReadsTheAnswer) {
    float start = waits.now();
    EXPECT_TRUE(dsp.reset());
    EXPECT_GE(waits.secondsSince(start), 0.1f) << "the reset line is held for a tenth of a second";
    ASSERT_GE(bus.accesses.size(), 4u);
    EXPECT_EQ(bus.accesses[0], (PortAccess{true, 0x226, 1}));
    EXPECT_EQ(bus.accesses[1], (PortAccess{true, 0x226, 0}));
    EXPECT_EQ(bus.accesses[2], (PortAccess{false, 0x22E, 0}));
    EXPECT_EQ(bus.accesses.back(), (PortAccess{false, 0x22A, 0}));
}

TEST_F(Dsp, ACardThatNeverAnswersFailsAfterASecond) {
    bus.answersReset = false;
    float start = waits.now();
    EXPECT_FALSE(dsp.reset());
    float waited = waits.secondsSince(start);
    // The reset line's 0.1 s plus a time-out of 1 s make 1.1 s; the upper limit leaves room for
    // the polling steps.
    EXPECT_GT(waited, 1.1f);
    EXPECT_LT(waited, 1.3f);
    EXPECT_NE(bus.accesses.back().port, 0x22A) << "the data port is not read after a time-out";
}

TEST_F(Dsp, AWrongAnswerFails) {
    // An answer does arrive here, so reset has to compare its value and not just notice that a
    // byte came.
    bus.resetAnswer = 0x55;
    EXPECT_FALSE(dsp.reset());
}

TEST_F(Dsp, ResetEndsAcrossMidnight) {
    // This is 0.05 s before the day's 86400 seconds are up, so the clock falls back to 0 during
    // the reset hold. A time-out waiting for a reading beyond 86400 would not end.
    clock = testing_support::VirtualClock(86399.95);
    bus.answersReset = false;
    EXPECT_FALSE(dsp.reset());
    EXPECT_LT(waits.now(), 2.0f);
}

TEST_F(Dsp, WaitSecondsEndsWhenMidnightPasses) {
    clock = testing_support::VirtualClock(86399.9);
    waits.waitSeconds(5.0f);
    // The wait is cut short at midnight: a full 5 s would leave the clock near 4.9.
    EXPECT_LT(waits.now(), 1.0f);
}

TEST_F(Dsp, WriteWaitsForTheWriteStatusAndSendsTheLowByte) {
    EXPECT_TRUE(dsp.write(0x1D1));
    EXPECT_EQ(bus.accesses.front(), (PortAccess{false, 0x22C, 0}));
    EXPECT_EQ(bus.accesses.back(), (PortAccess{true, 0x22C, 0xD1}));
}

TEST_F(Dsp, ABusyCardIsGivenUpOnInsteadOfFreezingTheGame) {
    struct BusyBus : platform::PortIo {
        // Bit 7 set in the write status means the DSP is busy, so 0xFF on each read keeps it busy
        // for good.
        std::uint8_t in(std::uint16_t) override { return 0xFF; }
        void out(std::uint16_t, std::uint8_t) override { ++writes; }
        int writes = 0;
    } busy;
    sound::DspAccess busyDsp{busy, waits, 0x220};
    float start = waits.now();
    EXPECT_FALSE(busyDsp.write(0x14));
    EXPECT_EQ(busy.writes, 0);
    EXPECT_GT(waits.secondsSince(start), 0.5f) << "given up after half a second";
    EXPECT_LT(waits.secondsSince(start), 0.7f);
}

// Ctrl-C and a hang-up end the program during the card's waits: the keyboard
// is asked between every two looks at a port.
TEST_F(Dsp, WaitsLetTheKeyboardEndTheProgram) {
    struct Interrupted : std::runtime_error {
        Interrupted() : std::runtime_error("interrupted") {}
    };
    struct InterruptedKeyboard : platform::Keyboard {
        std::string takeKey() override { return ""; }
        void waitForKey(double) override {}
        // The exception stands in for the end of the program and must travel out through the wait
        // and reset uncaught.
        void endIfInterrupted() override { throw Interrupted(); }
    } keyboard;
    sound::CardWaits watched{clock, &keyboard};
    sound::DspAccess watchedDsp{bus, watched, 0x220};
    EXPECT_THROW(watchedDsp.reset(), Interrupted);
}

}  // namespace
