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
};

}  // namespace platform
