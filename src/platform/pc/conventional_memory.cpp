/*
 * Hands out paragraph-aligned DMA blocks from a one-megabyte byte array, first fit. The ranges in
 * use stay sorted by address, so allocate finds the gaps between them in one pass. release only
 * drops a range, and bytesAt turns physical addresses into pointers into the array.
 */
#include "platform/pc/conventional_memory.h"

#include <algorithm>
#include <stdexcept>

namespace platform {
namespace {

// DOS, its drivers and the game's own program image sit below this address;
// video memory starts at 640 KB. Blocks come from the free paragraphs between.
constexpr std::uint32_t firstFreeAddress = 0x20000;
constexpr std::uint32_t endOfConventionalMemory = 0xA0000;
constexpr std::uint32_t paragraphBytes = 16;

std::uint32_t roundUpToParagraph(std::uint32_t address) {
    return (address + paragraphBytes - 1) / paragraphBytes * paragraphBytes;
}

std::uint32_t dmaPageOf(std::uint32_t address) { return address / ConventionalMemory::dmaPageBytes; }

// The lowest start at or after `from` whose block stays within one DMA page.
std::uint32_t startWithinOnePage(std::uint32_t from, std::uint32_t size) {
    std::uint32_t start = roundUpToParagraph(from);
    // The last byte decides: 0x10000 bytes from 0x30000 end at 0x3FFFF and stay, while 0x200 bytes
    // from 0x2FF00 reach 0x300FF and move up to 0x30000.
    if (dmaPageOf(start) != dmaPageOf(start + size - 1))
        start = (dmaPageOf(start) + 1) * ConventionalMemory::dmaPageBytes;
    return start;
}

}  // namespace

ConventionalMemory::ConventionalMemory() : bytes_(totalBytes, 0) {}

RealModeBlock ConventionalMemory::allocate(std::uint32_t size) {
    // An empty block has no last byte to test, and one above 64 KB crosses a page wherever it
    // starts.
    if (size == 0 || size > dmaPageBytes) return {};
    std::uint32_t gapStart = firstFreeAddress;
    for (std::size_t index = 0; index <= inUse_.size(); ++index) {
        std::uint32_t gapEnd = index < inUse_.size() ? inUse_[index].start : endOfConventionalMemory;
        std::uint32_t start = startWithinOnePage(gapStart, size);
        if (start + size <= gapEnd) {
            inUse_.insert(inUse_.begin() + static_cast<std::ptrdiff_t>(index), Range{start, size});
            // The start is a multiple of 16, so the segment alone gives it: 0x20000 becomes
            // segment 0x2000, offset 0.
            return RealModeBlock{static_cast<std::uint16_t>(start / paragraphBytes), 0, size};
        }
        if (index < inUse_.size()) gapStart = inUse_[index].start + inUse_[index].size;
    }
    return {};
}

void ConventionalMemory::release(const RealModeBlock& block) {
    std::uint32_t start = block.physicalAddress();
    auto found = std::find_if(inUse_.begin(), inUse_.end(), [start](const Range& range) { return range.start == start; });
    // A block whose start is not in the list changes nothing.
    if (found != inUse_.end()) inUse_.erase(found);
}

std::uint8_t* ConventionalMemory::bytesAt(std::uint32_t physicalAddress) {
    if (physicalAddress >= totalBytes) throw std::out_of_range("physical address beyond the first megabyte");
    return bytes_.data() + physicalAddress;
}

}  // namespace platform
