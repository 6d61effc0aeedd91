#pragma once
// Memory the DMA controller can reach: blocks in the first megabyte, named
// by real-mode segment and offset, that a sound driver fills and hands to
// the card by their physical address.
#include <cstdint>

namespace platform {

struct RealModeBlock {
    std::uint16_t segment = 0;
    std::uint16_t offset = 0;
    std::uint32_t size = 0;

    std::uint32_t physicalAddress() const { return static_cast<std::uint32_t>(segment) * 16u + offset; }
};

class DmaMemory {
public:
    virtual ~DmaMemory() = default;
    // A block of size bytes (1 to 65536) that never crosses a 64 KB DMA page;
    // an empty block (size 0) when there is no room.
    virtual RealModeBlock allocate(std::uint32_t size) = 0;
    virtual void release(const RealModeBlock& block) = 0;
    virtual std::uint8_t* bytesOf(const RealModeBlock& block) = 0;
};

}  // namespace platform
