#include "platform/pc/dma_page_registers.h"

namespace platform {
namespace {

// The channels' page registers are not in channel order: IBM kept the PC's
// three original ones (channels 1-3 at 0x83, 0x81, 0x82) and added the rest.
template <int Channel>
constexpr PortRegister<std::array<std::uint8_t, DmaPageRegisters::channelCount>> pageRegister(std::uint16_t port) {
    using Pages = std::array<std::uint8_t, DmaPageRegisters::channelCount>;
    return {port, [](Pages& pages) { return pages[Channel]; },
            [](Pages& pages, std::uint8_t value) { pages[Channel] = value; }};
}

}  // namespace

void DmaPageRegisters::claimPorts(IoPortMap& map) {
    static constexpr std::array ports{
        pageRegister<0>(0x87), pageRegister<1>(0x83), pageRegister<2>(0x81), pageRegister<3>(0x82),
        pageRegister<4>(0x8F), pageRegister<5>(0x8B), pageRegister<6>(0x89), pageRegister<7>(0x8A),
    };
    claimPortTable(map, pages_, 0, ports);
}

}  // namespace platform
