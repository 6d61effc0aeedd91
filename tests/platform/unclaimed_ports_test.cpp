// The bus notes every access to a port that no chip decodes, so a test can
// show that a driver kept to the card's ports; accesses the chips answer,
// even a read of a write-only register, are not noted.
#include <gtest/gtest.h>

#include "card_bench.h"

namespace platform {
namespace {

TEST(UnclaimedPorts, OnlyAccessesToPortsNoChipDecodesAreNotedInOrder) {
    CardBench card;
    ASSERT_TRUE(card.driver.resetDsp());
    card.driver.writeDsp(0xD1);
    ASSERT_TRUE(card.driver.play(patternBytes(3000), 165, 1000));
    card.mixer(0x22, 0xFF);
    card.pc.out(0x20, 0x20);
    EXPECT_EQ(card.pc.in(0x0A), 0xFF) << "the DMA mask register is write-only";
    EXPECT_TRUE(card.pc.unclaimedPortAccesses().empty());

    card.pc.out(0x300, 0x12);
    EXPECT_EQ(card.pc.in(0x24E), 0xFF);
    card.pc.out(0x226, 1);  // claimed again: not noted
    const std::vector<BusAccess> expected = {{.isWrite = true, .port = 0x300, .value = 0x12},
                                             {.isWrite = false, .port = 0x24E, .value = 0xFF}};
    EXPECT_EQ(card.pc.unclaimedPortAccesses(), expected);
}

}  // namespace
}  // namespace platform
