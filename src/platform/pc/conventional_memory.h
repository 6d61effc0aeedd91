#pragma once
// The first megabyte of a PC's memory, addressed by real-mode segment and
// offset, which the DMA controller reads by physical address.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

struct RealModeBlock {
    std::uint16_t segment = 0;
    std::uint16_t offset = 0;
    std::uint32_t size = 0;

    std::uint32_t physicalAddress() const { return static_cast<std::uint32_t>(segment) * 16u + offset; }
};

class ConventionalMemory {
public:
    static constexpr std::uint32_t totalBytes = 1u << 20;
    static constexpr std::uint32_t dmaPageBytes = 1u << 16;

    ConventionalMemory();

    // A block of size bytes (1 to 65536) that never crosses a 64 KB DMA page;
    // an empty block (size 0) when there is no room.
    RealModeBlock allocate(std::uint32_t size);
    void release(const RealModeBlock& block);

    std::uint8_t* bytesAt(std::uint32_t physicalAddress);
    std::uint8_t* bytesOf(const RealModeBlock& block) { return bytesAt(block.physicalAddress()); }

private:
    struct Range {
        std::uint32_t start, size;
    };
    std::vector<std::uint8_t> bytes_;
    std::vector<Range> inUse_;
};

}  // namespace platform
