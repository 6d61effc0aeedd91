#pragma once
// The ISA bus as the sound driver sees it: byte reads and writes of I/O
// ports. On today's machines an emulated bus stands behind it.
#include <cstdint>

namespace platform {

class PortIo {
public:
    virtual ~PortIo() = default;
    virtual std::uint8_t in(std::uint16_t port) = 0;
    virtual void out(std::uint16_t port, std::uint8_t value) = 0;

    // How long before a block's sound ends the card behind the bus may
    // report the block done: 0 for a card that plays in real time. An
    // emulated card hands its sound to the host's output ahead of time and
    // reports the end when the last byte is handed over, so a driver that
    // sleeps through most of a block wakes this much sooner to look.
    virtual double cardLeadSeconds() const { return 0; }
};

}  // namespace platform
