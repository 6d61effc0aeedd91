/*
 * Hands out blocks of the emulated real-mode memory by first fit, none crossing a 64 KB page. The
 * ranges in use are kept apart from the bytes themselves, so allocating or releasing a block
 * leaves old contents in place. A size of zero, one above a page or one that fits nowhere gives a
 * default block.
 */
#include "platform/conventional_memory.h"

#include <algorithm>

namespace platform {
namespace {
// Blocks are handed out above the first 128 KB, where DOS and the program
// itself would sit.
constexpr std::uint32_t firstFreeAddress = 0x20000;
}  // namespace

ConventionalMemory::ConventionalMemory() : bytes_(totalBytes, 0) {}

RealModeBlock ConventionalMemory::allocate(std::uint32_t size) {
    if (size == 0 || size > dmaPageBytes) return {};
    std::sort(inUse_.begin(), inUse_.end(), [](const Range& a, const Range& b) { return a.start < b.start; });
    std::uint32_t candidate = firstFreeAddress;
    // With the ranges sorted by start, each pass tries the gap before one range, the last pass the
    // space after them all. A candidate of 0x2F000 for 0x2000 bytes would end at 0x30FFF, so it
    // moves to 0x30000.
    for (std::size_t index = 0;; ++index) {
        // Move past a page boundary the block would cross.
        if ((candidate >> 16) != ((candidate + size - 1) >> 16)) candidate = (candidate + size - 1) & ~(dmaPageBytes - 1);
        if (candidate + size > totalBytes) return {};
        if (index == inUse_.size() || candidate + size <= inUse_[index].start) break;
        candidate = std::max(candidate, inUse_[index].start + inUse_[index].size);
    }
    inUse_.push_back({candidate, size});
    RealModeBlock block;
    // The offset stays below 16: address 0x20015 becomes segment 0x2001, offset 5.
    block.segment = static_cast<std::uint16_t>(candidate >> 4);
    block.offset = static_cast<std::uint16_t>(candidate & 0xF);
    block.size = size;
    return block;
}

void ConventionalMemory::release(const RealModeBlock& block) {
    std::uint32_t start = block.physicalAddress();
    inUse_.erase(std::remove_if(inUse_.begin(), inUse_.end(), [start](const Range& range) { return range.start == start; }),
                 inUse_.end());
}

std::uint8_t* ConventionalMemory::bytesAt(std::uint32_t physicalAddress) {
    // Only the start address wraps; reading on from the pointer past the last byte does not.
    return bytes_.data() + (physicalAddress % totalBytes);
}

}  // namespace platform
