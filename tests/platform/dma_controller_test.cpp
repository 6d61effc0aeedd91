/*
 * Programs two emulated DMA controllers through their I/O ports, as a driver would, and checks
 * which bytes reach the device. DmaBench fills memory with a known pattern, program writes a
 * channel's registers, and take asks the controller for bytes, to be compared with those at the
 * expected physical addresses. Controller state persists between steps: the flip-flop picks the
 * low or high byte of a register, and reading the status clears it, so the order of port accesses
 * matters. The tests build a fresh bench for each case.
 */
#include "platform/pc/dma_controller.h"

#include <gtest/gtest.h>

#include <numeric>
#include <span>
#include <vector>

namespace platform {
namespace {

// Mask, mode, flip-flop and status belong to a controller and not to a channel, so four rows share
// the same values.
struct ChannelPorts {
    int channel;
    std::uint16_t address, count, page, singleMask, mode, flipFlop, status;
};

// A row's index equals its channel number, and the tests rely on that when they write
// channelPorts[5]. The page ports follow no regular order, so they are listed and not computed.
constexpr ChannelPorts channelPorts[] = {
    {0, 0x00, 0x01, 0x87, 0x0A, 0x0B, 0x0C, 0x08}, {1, 0x02, 0x03, 0x83, 0x0A, 0x0B, 0x0C, 0x08},
    {2, 0x04, 0x05, 0x81, 0x0A, 0x0B, 0x0C, 0x08}, {3, 0x06, 0x07, 0x82, 0x0A, 0x0B, 0x0C, 0x08},
    {4, 0xC0, 0xC2, 0x8F, 0xD4, 0xD6, 0xD8, 0xD0}, {5, 0xC4, 0xC6, 0x8B, 0xD4, 0xD6, 0xD8, 0xD0},
    {6, 0xC8, 0xCA, 0x89, 0xD4, 0xD6, 0xD8, 0xD0}, {7, 0xCC, 0xCE, 0x8A, 0xD4, 0xD6, 0xD8, 0xD0},
};

// "Read" is seen from memory: bytes are read there and go to the device.
constexpr std::uint8_t singleReadMode = 0x48;  // | channel within the controller
// In the single-mask register this bit masks the channel named by the low two bits; the same write
// without it unmasks that channel.
constexpr std::uint8_t maskBit = 0x04;

// Both controllers and their page registers on a bus of their own.
struct DmaBench {
    // memory and pages are passed to both controllers. Members are built in the order of
    // declaration, so these two must stay above them.
    ConventionalMemory memory;
    DmaPageRegisters pages;
    DmaController first{DmaController::Width::Bytes, memory, pages};
    DmaController second{DmaController::Width::Words, memory, pages};
    IoPortMap bus;

    DmaBench() {
        pages.claimPorts(bus);
        first.claimPorts(bus);
        second.claimPorts(bus);
        std::uint8_t* bytes = memory.bytesAt(0);
        // A step of 7 gives 256 neighbouring addresses 256 different values, and the page number
        // tells equal offsets apart: 0x20000 holds 2 and 0x30000 holds 3. A read from the wrong
        // address or page therefore shows.
        for (std::uint32_t address = 0; address < ConventionalMemory::totalBytes; ++address)
            bytes[address] = static_cast<std::uint8_t>(address * 7 + (address >> 16));
    }

    DmaController& controllerOf(int channel) { return channel < 4 ? first : second; }

    // The usual set-up sequence: mask, mode, flip-flop, address, page, count, unmask.
    void program(const ChannelPorts& ports, std::uint8_t page, std::uint16_t address, std::uint16_t count,
                 std::uint8_t mode = singleReadMode) {
        // A controller numbers its channels 0 to 3, so channel 5 is number 1 on the second one.
        std::uint8_t within = static_cast<std::uint8_t>(ports.channel & 3);
        bus.write(ports.singleMask, maskBit | within);
        bus.write(ports.mode, mode | within);
        bus.write(ports.flipFlop, 0);
        bus.write(ports.address, address & 0xFF);
        bus.write(ports.address, address >> 8);
        bus.write(ports.page, page);
        // No second flip-flop clear is needed: the two address bytes have brought it back to the
        // low byte.
        bus.write(ports.count, count & 0xFF);
        bus.write(ports.count, count >> 8);
        // Unmasking comes last, so the channel cannot run on half-written registers.
        bus.write(ports.singleMask, within);
    }

    std::vector<std::uint8_t> take(int channel, std::size_t bytes) {
        std::vector<std::uint8_t> taken(bytes);
        // The controller sees the full space during the call. Its return value, the number of
        // bytes moved, then cuts the vector, so a short or refused transfer gives a short or empty
        // result.
        taken.resize(controllerOf(channel).transferToDevice(channel, taken));
        return taken;
    }

    std::vector<std::uint8_t> memoryFrom(std::uint32_t physical, std::size_t bytes) {
        return std::vector<std::uint8_t>(memory.bytesAt(physical), memory.bytesAt(physical) + bytes);
    }
};

TEST(DmaController, PageAndAddressFormThePhysicalAddressAndCountNMovesNPlusOneUnits) {
    for (const ChannelPorts& ports : channelPorts) {
        DmaBench dma;
        bool words = ports.channel >= 4;
        const std::uint8_t page = 0x04;
        const std::uint16_t address = 0x1234;
        const std::uint16_t count = 99;
        dma.program(ports, page, address, count);
        // Channels 4-7 count words and address them from bit 1 up.
        std::uint32_t physical = words ? 0x40000u + 0x1234u * 2 : 0x41234u;
        // A count of 99 means 100 units: 100 bytes on channels 0 to 3 and 200 on channels 4 to 7.
        // Both are below the 1000 asked for, so the block's end stops the transfer.
        std::size_t expectedBytes = (count + 1u) * (words ? 2 : 1);
        std::vector<std::uint8_t> taken = dma.take(ports.channel, 1000);
        EXPECT_EQ(taken, dma.memoryFrom(physical, expectedBytes)) << "channel " << ports.channel;
        // The terminal count bit goes by the number within the controller, so channel 6 sets bit 2
        // and the register reads 4.
        EXPECT_EQ(dma.bus.read(ports.status), 1 << (ports.channel & 3)) << "channel " << ports.channel;
    }
}

TEST(DmaController, WordChannelsIgnoreTheLowPageBit) {
    DmaBench dma;
    const ChannelPorts& channel5 = channelPorts[5];
    // Page 3 must act as page 2, hence the expected address 0x20000. A count of 0 still moves one
    // word, which is two bytes.
    dma.program(channel5, 0x03, 0x0000, 0);
    EXPECT_EQ(dma.take(5, 2), dma.memoryFrom(0x20000, 2));
}

TEST(DmaController, FlipFlopTakesLowByteThenHighAndClearingRestartsAtLow) {
    DmaBench dma;
    const ChannelPorts& ports = channelPorts[1];
    dma.bus.write(ports.flipFlop, 0);
    dma.bus.write(ports.address, 0x11);  // a stray low byte...
    dma.bus.write(ports.flipFlop, 0);    // ...forgotten: the next byte is low again
    dma.bus.write(ports.address, 0x34);
    dma.bus.write(ports.address, 0x12);
    dma.bus.write(ports.flipFlop, 0);
    EXPECT_EQ(dma.bus.read(ports.address), 0x34);
    EXPECT_EQ(dma.bus.read(ports.address), 0x12);
    // Without a clear in between, the flip-flop goes on alternating.
    EXPECT_EQ(dma.bus.read(ports.address), 0x34);
}

TEST(DmaController, CurrentRegistersCountDownAsBytesMove) {
    DmaBench dma;
    const ChannelPorts& ports = channelPorts[1];
    // A count of 9 stands for ten bytes. After four have moved, the address is 0x0104 and the
    // count is 5, which stands for the six still to come.
    dma.program(ports, 0x02, 0x0100, 9);
    ASSERT_EQ(dma.take(1, 4).size(), 4u);
    dma.bus.write(ports.flipFlop, 0);
    EXPECT_EQ(dma.bus.read(ports.address) | dma.bus.read(ports.address) << 8, 0x0104);
    EXPECT_EQ(dma.bus.read(ports.count) | dma.bus.read(ports.count) << 8, 5);
    EXPECT_EQ(dma.bus.read(ports.status), 0);  // not at terminal count yet
}

TEST(DmaController, ReadingStatusClearsTheTerminalCountBits) {
    DmaBench dma;
    dma.program(channelPorts[1], 0x02, 0, 0);
    dma.program(channelPorts[3], 0x02, 0, 0);
    dma.take(1, 1);
    dma.take(3, 1);
    // Channel 1 sets bit 1 and channel 3 sets bit 3, so 0x02 | 0x08 = 0x0A. One read clears both,
    // as the second read shows.
    EXPECT_EQ(dma.bus.read(0x08), 0x0A);
    EXPECT_EQ(dma.bus.read(0x08), 0x00);
}

TEST(DmaController, MaskedChannelMovesNothing) {
    struct Case {
        const char* how;
        std::uint16_t port;
        std::uint8_t value;
    };
    // The all-mask register has one bit per channel, so 0x02 masks channel 1. Port 0x08 gives the
    // status when read but takes commands when written, and there 0x04 disables the controller.
    const Case cases[] = {
        {"single mask", 0x0A, maskBit | 1},
        {"all-mask register", 0x0F, 0x02},
        {"master clear", 0x0D, 0},
        {"controller disabled", 0x08, 0x04},
    };
    for (const Case& entry : cases) {
        DmaBench dma;
        dma.program(channelPorts[1], 0x02, 0, 9);
        // program has just unmasked the channel, so this write alone must stop it.
        dma.bus.write(entry.port, entry.value);
        EXPECT_TRUE(dma.take(1, 10).empty()) << entry.how;
        EXPECT_EQ(dma.bus.read(0x08), 0) << entry.how;
    }
}

TEST(DmaController, NothingMovesBeforeTheChannelIsProgrammedOrForAnotherChannel) {
    DmaBench dma;
    EXPECT_TRUE(dma.take(1, 10).empty());  // all channels start masked
    dma.program(channelPorts[3], 0x02, 0, 9);
    EXPECT_TRUE(dma.take(1, 10).empty());
    std::vector<std::uint8_t> destination(4);
    // The first controller has channels 0 to 3; asked for channel 5, it moves nothing and does not
    // treat it as channel 1.
    EXPECT_EQ(dma.first.transferToDevice(5, destination), 0u);
}

TEST(DmaController, ModeDecidesDirectionStepAndWhatHappensAtTerminalCount) {
    struct Case {
        const char* name;
        std::uint8_t mode;
        std::vector<std::uint32_t> addresses;  // of the bytes moved, in order
        bool movesAgainWithoutReprogramming;
    };
    // The modes differ from 0x48 by single bits or by the transfer type: 0x20 steps the address
    // down and 0x10 reloads the registers at terminal count. Writing to memory and verifying give
    // the device no bytes.
    const Case cases[] = {
        {"single, increment", 0x48, {0x20010, 0x20011, 0x20012}, false},
        {"single, decrement", 0x68, {0x20010, 0x2000F, 0x2000E}, false},
        {"auto-initialise", 0x58, {0x20010, 0x20011, 0x20012}, true},
        {"write to memory", 0x44, {}, false},
        {"verify", 0x40, {}, false},
    };
    for (const Case& entry : cases) {
        DmaBench dma;
        dma.program(channelPorts[1], 0x02, 0x0010, 2, entry.mode);
        std::vector<std::uint8_t> expected;
        for (std::uint32_t address : entry.addresses) expected.push_back(*dma.memory.bytesAt(address));
        // A count of 2 allows three bytes although ten are asked for. The auto-initialise row gets
        // three as well, so one call ends at the block's end even when the channel can go on.
        EXPECT_EQ(dma.take(1, 10), expected) << entry.name;
        // The second request shows whether the channel stopped at terminal count or was reloaded
        // for another block.
        EXPECT_EQ(dma.take(1, 10).empty(), !entry.movesAgainWithoutReprogramming) << entry.name;
    }
}

// The controller writes no byte past the space the device gives it, nor
// past the block's last unit when the space is larger; a word channel moves
// no half word into an odd space.
TEST(DmaController, NeverWritesPastTheSpaceOrTheBlock) {
    struct Case {
        int channel;
        std::uint16_t count;  // units, less one
        std::size_t space;
        std::size_t moved;
    };
    // A word channel rounds the space down: 5 bytes hold two whole words, so 4 move, and 1 byte
    // holds none. With space for 10, a count of 2 ends the move after three words, or 6 bytes.
    const Case cases[] = {
        {1, 99, 1, 1}, {1, 99, 10, 10}, {1, 2, 10, 3}, {1, 0, 1, 1},
        {5, 99, 1, 0}, {5, 99, 5, 4},   {5, 99, 10, 10}, {5, 2, 10, 6},
    };
    constexpr std::size_t guardBytes = 4;
    for (const Case& c : cases) {
        // Two guard values, so a stray byte cannot happen to match the guard.
        for (std::uint8_t guard : {std::uint8_t{0x00}, std::uint8_t{0xFF}}) {
            DmaBench dma;
            dma.program(channelPorts[c.channel], 0x02, 0x0010, c.count);
            std::vector<std::uint8_t> buffer(c.space + guardBytes, guard);
            // The span leaves out the guard bytes, so the controller is told of c.space bytes
            // while the buffer goes on behind them.
            std::size_t moved = dma.controllerOf(c.channel).transferToDevice(c.channel, std::span(buffer).first(c.space));
            EXPECT_EQ(moved, c.moved) << "channel " << c.channel << ", count " << c.count << ", space " << c.space;
            // Starts at moved and not at c.space, so the unused part of the space must be
            // untouched as well.
            for (std::size_t at = moved; at < buffer.size(); ++at)
                EXPECT_EQ(buffer[at], guard) << "channel " << c.channel << ", count " << c.count << ", space " << c.space
                                             << ", byte " << at;
        }
    }
}

TEST(DmaController, AddressWrapsWithinItsPage) {
    DmaBench dma;
    // Two bytes starting at offset 0xFFFF: the second comes from 0x30000 and not from 0x40000,
    // because the address register does not carry into the page.
    dma.program(channelPorts[1], 0x03, 0xFFFF, 1);
    EXPECT_EQ(dma.take(1, 2), (std::vector<std::uint8_t>{*dma.memory.bytesAt(0x3FFFF), *dma.memory.bytesAt(0x30000)}));
}

TEST(DmaController, PagesBeyondTheFirstMegabyteReadAsOpenBus) {
    DmaBench dma;
    // Page 0x20 puts the address at 0x200000, where there is no memory. The transfer still counts
    // its two bytes and delivers 0xFF for both.
    dma.program(channelPorts[1], 0x20, 0, 1);
    EXPECT_EQ(dma.take(1, 2), (std::vector<std::uint8_t>{0xFF, 0xFF}));
}

}  // namespace
}  // namespace platform
