/*
 * Feeds BLASTER strings straight to the parser and compares the problem, the base port and the DMA
 * channel it returns. One parameterized test does all the checking, so a new rule is covered by
 * adding a row to the table. No environment variable is involved.
 */
#include "sound/blaster_settings.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using sound::CardProblem;

// The fields are filled in even for some failures: "ACB D1" reports no port base yet keeps 203
// (0xCB), and "A220 D8" reports a bad channel yet keeps 8.
struct BlasterCase {
    const char* value;
    CardProblem problem;
    int basePort;
    std::optional<int> dmaChannel;  // nullopt: no channel was looked for
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BlasterCase; failures then name the string.
void PrintTo(const BlasterCase& c, std::ostream* out) { *out << '"' << c.value << '"'; }

class BlasterSettings : public ::testing::TestWithParam<BlasterCase> {};

TEST_P(BlasterSettings, ReadsPortAndChannel) {
    const BlasterCase& c = GetParam();
    sound::BlasterSettings settings = sound::readBlasterSettings(c.value);
    EXPECT_EQ(settings.problem, c.problem);
    EXPECT_EQ(settings.basePort, c.basePort);
    // An empty optional differs from channel 0: "A220" names no channel and yields 0, while a
    // string that fails on its port yields nullopt.
    EXPECT_EQ(settings.dmaChannel, c.dmaChannel);
}

constexpr auto none = CardProblem::None, noBlaster = CardProblem::NoBlaster, noPort = CardProblem::NoPortBase,
               badChannel = CardProblem::BadDmaChannel;

// Port digits are hexadecimal and stop after three, so "A2201" is still 0x220. Channels 0 to 7 are
// accepted. Blanks inside the number are skipped, making "D1 2" channel 12, and halves round to
// even: 0.5 gives 0, 1.5 gives 2, and 7.5 gives 8, which is already out of range.
INSTANTIATE_TEST_SUITE_P(Table, BlasterSettings,
                         ::testing::Values(BlasterCase{"", noBlaster, 0, std::nullopt},
                                           BlasterCase{"A220 I5 D1 H5 P330 T6", none, 0x220, 1},
                                           BlasterCase{"a240 i7 d3", none, 0x240, 3},
                                           BlasterCase{"ACB D1", noPort, 203, std::nullopt},
                                           BlasterCase{"I5 D1 T3", noBlaster, 0, std::nullopt},
                                           BlasterCase{"D1 T3", none, 0xD1, 1}, BlasterCase{"A220 D8", badChannel, 0x220, 8},
                                           BlasterCase{"A220 D-1", badChannel, 0x220, -1},
                                           BlasterCase{"A220", none, 0x220, 0},
                                           BlasterCase{"A 220 D1", noBlaster, 0, std::nullopt},
                                           BlasterCase{"A2201 D1", none, 0x220, 1}, BlasterCase{"A220 D 1", none, 0x220, 1},
                                           BlasterCase{"A220 D1 2", badChannel, 0x220, 12},
                                           BlasterCase{"A220 D1.5", none, 0x220, 2},
                                           BlasterCase{"A220 D0.5", none, 0x220, 0},
                                           // A negative exponent makes a small channel: 1E-1 is 0.1.
                                           BlasterCase{"A220 D1E-1", none, 0x220, 0},
                                           // Beyond 16 bits the channel is held at the range's end.
                                           BlasterCase{"A220 D1E99", badChannel, 0x220, 32767},
                                           BlasterCase{"A220 D-1E99", badChannel, 0x220, -32768},
                                           BlasterCase{"A220 D65537", badChannel, 0x220, 32767},
                                           BlasterCase{"A220 D7.5", badChannel, 0x220, 8}));

}  // namespace
