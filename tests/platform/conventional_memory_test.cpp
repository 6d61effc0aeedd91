/*
 * Allocates and releases blocks of emulated memory and checks where they land. A block has to fit
 * inside one 64 KB DMA page, lie between 0x10000 and the video memory, and share no byte with
 * another; a size of 0 in the returned block means that the request failed. The tests fill memory
 * until that happens, free blocks to see holes reused, and compare a block's segment and offset
 * with its linear address.
 */
#include "platform/pc/conventional_memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace platform {
namespace {

constexpr std::uint32_t videoMemoryStart = 0xA0000;

std::uint32_t firstByte(const RealModeBlock& block) { return block.physicalAddress(); }
// Inclusive, so a 65536-byte block at 0x20000 ends at 0x2FFFF and still counts as one page. The
// size must be above 0, or the result falls before the block.
std::uint32_t lastByte(const RealModeBlock& block) { return block.physicalAddress() + block.size - 1; }
std::uint32_t pageOf(std::uint32_t address) { return address >> 16; }

// Allocates blocks of the given sizes in turn until memory runs out.
std::vector<RealModeBlock> fillWith(ConventionalMemory& memory, const std::vector<std::uint32_t>& sizes) {
    std::vector<RealModeBlock> blocks;
    for (std::size_t index = 0;; ++index) {
        RealModeBlock block = memory.allocate(sizes[index % sizes.size()]);
        // The first refusal ends the filling, even if a smaller size later in the pattern would
        // still fit.
        if (block.size == 0) return blocks;
        blocks.push_back(block);
    }
}

TEST(ConventionalMemory, BlocksStayWithinOneDmaPageAndNeverOverlap) {
    const std::vector<std::vector<std::uint32_t>> patterns = {
        {7053}, {40000}, {65536}, {30000, 50000}, {1, 65535, 17}, {0x8000, 0x9000, 0x100},
    };
    for (const auto& sizes : patterns) {
        ConventionalMemory memory;
        std::vector<RealModeBlock> blocks = fillWith(memory, sizes);
        ASSERT_FALSE(blocks.empty());
        // Blocks need not come in address order, since a small one can land in a gap left earlier.
        // Once they are sorted, comparing neighbours is enough to rule out an overlap.
        std::sort(blocks.begin(), blocks.end(),
                  [](const RealModeBlock& a, const RealModeBlock& b) { return firstByte(a) < firstByte(b); });
        for (std::size_t index = 0; index < blocks.size(); ++index) {
            const RealModeBlock& block = blocks[index];
            EXPECT_EQ(pageOf(firstByte(block)), pageOf(lastByte(block))) << "block of " << block.size;
            EXPECT_GE(firstByte(block), 0x10000u);
            EXPECT_LT(lastByte(block), videoMemoryStart);
            if (index > 0) {
                EXPECT_GT(firstByte(block), lastByte(blocks[index - 1]));
            }
        }
    }
}

TEST(ConventionalMemory, MemoryRunsOutAsTheFreePagesDo) {
    ConventionalMemory memory;
    std::size_t wholePages = fillWith(memory, {65536}).size();
    EXPECT_GE(wholePages, 8u);  // at least 0x20000-0x9FFFF
    EXPECT_EQ(memory.allocate(65536).size, 0u);
    // Two 40000-byte blocks never share a page, so they take one each.
    ConventionalMemory other;
    EXPECT_EQ(fillWith(other, {40000}).size(), wholePages);
}

TEST(ConventionalMemory, ReleasedRangeIsFoundFirstAgain) {
    ConventionalMemory memory;
    RealModeBlock first = memory.allocate(4000);
    RealModeBlock second = memory.allocate(4000);
    RealModeBlock third = memory.allocate(4000);
    memory.release(second);
    // 3000 bytes fit the 4000-byte hole left by the second block. The 1000 that remain are too few
    // for the 5000 asked for next.
    RealModeBlock reused = memory.allocate(3000);
    EXPECT_EQ(reused.physicalAddress(), second.physicalAddress());
    // One that no longer fits the hole goes after the last block in use.
    RealModeBlock larger = memory.allocate(5000);
    EXPECT_GT(larger.physicalAddress(), third.physicalAddress());
    memory.release(first);
    // A hole of exactly the requested size is used too.
    EXPECT_EQ(memory.allocate(4000).physicalAddress(), first.physicalAddress());
}

TEST(ConventionalMemory, BlockThatWouldCrossAPageStartsOnTheNextAndLeavesTheGapForSmallerOnes) {
    ConventionalMemory memory;
    RealModeBlock filler = memory.allocate(0xF000);
    // Even if the filler starts its page, 0xF000 + 0x2000 = 0x11000 passes the page's 0x10000
    // bytes.
    RealModeBlock crossing = memory.allocate(0x2000);
    EXPECT_EQ(firstByte(crossing) % 0x10000, 0u);
    EXPECT_EQ(pageOf(firstByte(crossing)), pageOf(firstByte(filler)) + 1);
    RealModeBlock small = memory.allocate(0x800);
    EXPECT_GT(firstByte(small), lastByte(filler));
    EXPECT_LT(lastByte(small), firstByte(crossing));
}

TEST(ConventionalMemory, SizesOutsideOneToSixtyFourKilobytesGetNoBlock) {
    ConventionalMemory memory;
    EXPECT_EQ(memory.allocate(0).size, 0u);
    // One byte above the limit; a request for 65536 succeeds in the tests above.
    EXPECT_EQ(memory.allocate(65537).size, 0u);
}

TEST(ConventionalMemory, SegmentAndOffsetAddressTheBlocksBytes) {
    ConventionalMemory memory;
    RealModeBlock block = memory.allocate(100);
    // Written through the block and read back through segment * 16 + offset, so both routes must
    // reach the same byte. Index 99 is the last of the 100.
    memory.bytesOf(block)[99] = 0x5A;
    EXPECT_EQ(*memory.bytesAt(block.segment * 16u + block.offset + 99), 0x5A);
    // totalBytes is the first address past the end, so the highest valid one is totalBytes - 1.
    EXPECT_THROW(memory.bytesAt(ConventionalMemory::totalBytes), std::out_of_range);
}

}  // namespace
}  // namespace platform
