#pragma once
// The AT's DMA page registers (a 74LS612 beside the two 8237s): bits 16-23
// of the physical address of each channel's transfers, which the 8237's own
// 16-bit address counter cannot reach.
#include <array>
#include <cstdint>

#include "platform/pc/io_port_map.h"

namespace platform {

class DmaPageRegisters {
public:
    static constexpr int channelCount = 8;

    void claimPorts(IoPortMap& map);
    std::uint8_t page(int channel) const { return pages_[static_cast<std::size_t>(channel)]; }

private:
    std::array<std::uint8_t, channelCount> pages_{};
};

}  // namespace platform
