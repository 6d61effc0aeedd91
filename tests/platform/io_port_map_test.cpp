/*
 * Puts handlers on single ports of a fresh IoPortMap and checks what reads, writes and the list of
 * unclaimed accesses then give. A handler left null makes that direction of a claimed port act as
 * open bus.
 */
#include "platform/pc/io_port_map.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(IoPortMap, UnclaimedAndWriteOnlyPortsReadAsOpenBusAndTwoClaimsOfOnePortAreRefused) {
    IoPortMap map;
    std::uint8_t written = 0;
    map.claim(0x300, {.read = nullptr, .write = [&](std::uint8_t value) { written = value; }});
    map.claim(0x301, {.read = [] { return std::uint8_t{0x12}; }, .write = nullptr});
    map.write(0x300, 0x55);
    map.write(0x302, 0x66);
    EXPECT_EQ(written, 0x55);
    EXPECT_EQ(map.read(0x300), IoPortMap::openBus);
    EXPECT_EQ(map.read(0x301), 0x12);
    EXPECT_EQ(map.read(0x302), IoPortMap::openBus);
    // The port being taken is enough for the refusal, though this claim brings no handler at all.
    EXPECT_THROW(map.claim(0x301, {}), std::logic_error);
}

TEST(IoPortMap, KeepsOnlyTheFirstUnclaimedAccessesSoAPollingDriverCannotFillMemory) {
    IoPortMap map;
    map.claim(0x300, {.read = [] { return std::uint8_t{0x12}; }, .write = nullptr});
    // Only the read of 0x301 is noted, once a round, so the list is full ten rounds before the end
    // and the later write to 0x302 leaves no entry.
    for (std::size_t poll = 0; poll < IoPortMap::unclaimedAccessesKept + 10; ++poll) {
        map.read(0x300);
        map.read(0x301);
    }
    map.write(0x302, 0x34);
    ASSERT_EQ(map.unclaimedAccesses().size(), IoPortMap::unclaimedAccessesKept);
    EXPECT_EQ(map.unclaimedAccesses().front(), (BusAccess{.isWrite = false, .port = 0x301, .value = IoPortMap::openBus}));
    EXPECT_EQ(map.unclaimedAccesses().back().port, 0x301);
}

}  // namespace
}  // namespace platform
