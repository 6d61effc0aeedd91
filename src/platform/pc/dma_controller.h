#pragma once
// One Intel 8237 DMA controller. The AT has two: the first moves bytes for
// channels 0-3; the second, cascaded behind it, moves 16-bit words for
// channels 4-7, so its address and count registers hold word values.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/pc/conventional_memory.h"
#include "platform/pc/dma_page_registers.h"
#include "platform/pc/io_port_map.h"

namespace platform {

class DmaController {
public:
    enum class Width { Bytes, Words };
    static constexpr int channelsPerController = 4;

    DmaController(Width width, ConventionalMemory& memory, const DmaPageRegisters& pages);

    void claimPorts(IoPortMap& map);

    // The device side of a channel (0-7; a channel of the other controller
    // gets nothing): moves up to destination.size() bytes of memory to the
    // device, in whole transfer units, and stops at terminal count. Nothing
    // moves while the channel is masked, the controller is disabled, or the
    // channel is not set up to read memory.
    std::size_t transferToDevice(int channel, std::span<std::uint8_t> destination);

    // A device that has just started a transfer on the channel: should it
    // reach terminal count before the status register is next read, the
    // bit shows from the read after that one (see readStatus).
    void transferStarted(int channel);

private:
    struct Channel {
        std::uint16_t baseAddress = 0;
        std::uint16_t baseCount = 0;
        std::uint16_t currentAddress = 0;
        std::uint16_t currentCount = 0;
        std::uint8_t mode = 0;
        bool masked = true;
    };

    using WordRegister = std::uint16_t Channel::*;

    template <int Index>
    static constexpr PortRegister<DmaController> addressRegister();
    template <int Index>
    static constexpr PortRegister<DmaController> countRegister();

    // Address and count registers are 16 bits wide behind an 8-bit port: a
    // flip-flop picks the low byte, then the high one. Writes set the base
    // and current register together; reads give the current one.
    std::uint8_t readWordRegister(int index, WordRegister current);
    void writeWordRegister(int index, WordRegister base, WordRegister current, std::uint8_t value);
    std::uint8_t readStatus();
    void writeSingleMask(std::uint8_t value);
    void writeMode(std::uint8_t value);
    void masterClear();
    void writeAllMasks(std::uint8_t value);

    std::uint32_t physicalAddress(int index) const;
    std::uint8_t memoryByte(std::uint32_t physicalAddress);
    bool stepAfterTransfer(int index);  // true at terminal count

    Width width_;
    int firstChannel_;
    ConventionalMemory& memory_;
    const DmaPageRegisters& pages_;
    std::array<Channel, channelsPerController> channels_{};
    bool flipFlopHigh_ = false;  // the next address or count byte is the high one
    std::uint8_t status_ = 0;   // terminal count of channel n in bit n
    std::uint8_t justStarted_ = 0;     // channels started since the last status read
    std::uint8_t heldBackStatus_ = 0;  // their terminal counts, for the read after
    std::uint8_t command_ = 0;
};

}  // namespace platform
