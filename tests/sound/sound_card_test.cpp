/*
 * Tests the sound card module's free functions, which work on state shared by the whole process:
 * the BLASTER variable, the configuration from soundCardConfig, and the installed port bus. Each
 * test therefore sets that state up first, and the settings test and the DSP fixture undo it
 * afterwards. The settings test drives the parser from a table; the DSP tests install a recording
 * bus and read its log, with time taken from a headless console.
 */
#include "sound/sound_card.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "screen/console.h"
#include "sound/recording_bus.h"
#include "support/headless_game.h"

namespace {

// The result is one number: a positive value is the base port in decimal (544 is 0x220), 0 means
// no BLASTER, -1 no port base and -2 a bad DMA channel. The marker -99 is used because -1 is a
// channel the parser can really store.
struct BlasterCase {
    const char* value;  // nullptr: the variable is not set
    int result;
    int dmaChannel;     // -99: left as it was
};

// Streaming a null char pointer is undefined, so the unset case needs its own text.
void PrintTo(const BlasterCase& c, std::ostream* out) { *out << (c.value ? c.value : "(unset)"); }

class BlasterSettings : public ::testing::TestWithParam<BlasterCase> {};

TEST_P(BlasterSettings, ReadsPortAndChannel) {
    const BlasterCase& c = GetParam();
    // An unset variable and an empty one are different states of the environment, and the table
    // holds a row for each.
    if (c.value)
        setenv("BLASTER", c.value, 1);
    else
        unsetenv("BLASTER");
    // No row expects channel 77, so finding it afterwards proves that the parser did not write the
    // field.
    constexpr std::int16_t untouched = 77;
    sound::soundCardConfig().dmaChannel = untouched;
    EXPECT_EQ(sound::readBlasterSettings(), c.result);
    EXPECT_EQ(sound::soundCardConfig().dmaChannel, c.dmaChannel == -99 ? untouched : c.dmaChannel);
    // The environment outlives the test, so a leftover value would reach whatever runs next in
    // this process.
    unsetenv("BLASTER");
}

// A bad channel is stored before it is refused: the -2 rows still expect 8, -1 or 12 in the
// configuration. When the port fails, the channel is left untouched, as in "ACB D1".
INSTANTIATE_TEST_SUITE_P(Table, BlasterSettings,
                         ::testing::Values(BlasterCase{nullptr, 0, -99}, BlasterCase{"", 0, -99},
                                           BlasterCase{"A220 I5 D1 H5 P330 T6", 544, 1},
                                           BlasterCase{"a240 i7 d3", 576, 3}, BlasterCase{"ACB D1", -1, -99},
                                           BlasterCase{"I5 D1 T3", 0, -99}, BlasterCase{"D1 T3", 209, 1},
                                           BlasterCase{"A220 D8", -2, 8}, BlasterCase{"A220 D-1", -2, -1},
                                           BlasterCase{"A220", 544, 0}, BlasterCase{"A 220 D1", 0, -99},
                                           BlasterCase{"A2201 D1", 544, 1}, BlasterCase{"A220 D 1", 544, 1},
                                           BlasterCase{"A220 D1 2", -2, 12}, BlasterCase{"A220 D1.5", 544, 2},
                                           BlasterCase{"A220 D0.5", 544, 0},
                                           // Beyond 16 bits the channel is held at the range's end.
                                           BlasterCase{"A220 D1E99", -2, 32767}, BlasterCase{"A220 D-1E99", -2, -32768},
                                           BlasterCase{"A220 D65537", -2, 32767}, BlasterCase{"A220 D7.5", -2, 8}));

struct Dsp : ::testing::Test {
    // The base port is set by hand, since these tests read no BLASTER string. The DSP's ports
    // follow from it: 0x226 for reset, 0x22A for data, 0x22C for writing and 0x22E for read
    // status.
    Dsp() {
        sound::installSoundCard(&bus, nullptr);
        sound::soundCardConfig().basePort = 0x220;
    }
    // The destructor's body runs before the members are destroyed, so the module lets go of the
    // bus while it still exists.
    ~Dsp() override { sound::installSoundCard(nullptr, nullptr); }
    testing_support::HeadlessGame headless;
    testing_support::RecordingBus bus;
};

TEST_F(Dsp, ResetWritesOneThenZeroAndReadsTheAnswer) {
    float start = headless.console.clockSeconds();
    EXPECT_TRUE(sound::resetDsp());
    EXPECT_GE(headless.console.clockSecondsSince(start), 0.1f) << "the reset line is held for a tenth of a second";
    ASSERT_GE(bus.accesses.size(), 4u);
    EXPECT_EQ(bus.accesses[0], (testing_support::PortAccess{true, 0x226, 1}));
    EXPECT_EQ(bus.accesses[1], (testing_support::PortAccess{true, 0x226, 0}));
    EXPECT_EQ(bus.accesses[2], (testing_support::PortAccess{false, 0x22E, 0}));
    EXPECT_EQ(bus.accesses.back(), (testing_support::PortAccess{false, 0x22A, 0}));
}

TEST_F(Dsp, ACardThatNeverAnswersFailsAfterASecond) {
    bus.answersReset = false;
    float start = headless.console.clockSeconds();
    EXPECT_FALSE(sound::resetDsp());
    float waited = headless.console.clockSecondsSince(start);
    // Holding the reset line takes 0.1 s and the time-out another second.
    EXPECT_GT(waited, 1.1f);
    EXPECT_LT(waited, 1.3f);
    EXPECT_NE(bus.accesses.back().port, 0x22A) << "the data port is not read after a time-out";
}

TEST_F(Dsp, AWrongAnswerFails) {
    bus.resetAnswer = 0x55;
    EXPECT_FALSE(sound::resetDsp());
}

TEST_F(Dsp, ResetEndsAcrossMidnight) {
    // Midnight falls inside the reset hold, so the time-out must be measured across the clock's
    // return to 0.
    headless.clock = testing_support::VirtualClock(86399.95);
    bus.answersReset = false;
    EXPECT_FALSE(sound::resetDsp());
    EXPECT_LT(headless.console.clockSeconds(), 2.0f);
}

TEST_F(Dsp, WaitSecondsEndsWhenMidnightPasses) {
    headless.clock = testing_support::VirtualClock(86399.9);
    sound::waitSeconds(5.0f);
    // Had the wait gone on for its full 5 s, the clock would read about 4.9.
    EXPECT_LT(headless.console.clockSeconds(), 1.0f);
}

TEST_F(Dsp, WriteWaitsForTheWriteStatusAndSendsTheLowByte) {
    EXPECT_TRUE(sound::writeDsp(0x1D1));
    EXPECT_EQ(bus.accesses.front(), (testing_support::PortAccess{false, 0x22C, 0}));
    // Of 0x1D1 only 0xD1 fits the 8-bit port.
    EXPECT_EQ(bus.accesses.back(), (testing_support::PortAccess{true, 0x22C, 0xD1}));
}

TEST_F(Dsp, ABusyCardIsGivenUpOnInsteadOfFreezingTheGame) {
    struct BusyBus : platform::PortIo {
        std::uint8_t in(std::uint16_t) override { return 0xFF; }
        void out(std::uint16_t, std::uint8_t) override { ++writes; }
        int writes = 0;
    } busy;
    // This takes the place of the fixture's bus. Its reads of 0xFF have the busy bit set, so
    // writeDsp must return false without sending its byte.
    sound::installSoundCard(&busy, nullptr);
    EXPECT_FALSE(sound::writeDsp(0x14));
    EXPECT_EQ(busy.writes, 0);
}

}  // namespace
