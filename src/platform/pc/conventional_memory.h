#pragma once
// The first megabyte of a PC's memory, addressed by real-mode segment and
// offset, which the DMA controller reads by physical address.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/seams/dma_memory.h"

namespace platform {

class ConventionalMemory : public DmaMemory {
public:
    static constexpr std::uint32_t totalBytes = 1u << 20;
    static constexpr std::uint32_t dmaPageBytes = 1u << 16;

    ConventionalMemory();

    RealModeBlock allocate(std::uint32_t size) override;
    void release(const RealModeBlock& block) override;

    std::uint8_t* bytesAt(std::uint32_t physicalAddress);
    std::uint8_t* bytesOf(const RealModeBlock& block) override { return bytesAt(block.physicalAddress()); }

private:
    struct Range {
        std::uint32_t start, size;
    };
    std::vector<std::uint8_t> bytes_;
    std::vector<Range> inUse_;
};

}  // namespace platform
