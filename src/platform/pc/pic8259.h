#pragma once
// The master Intel 8259 interrupt controller, as far as a sound driver
// touches it: devices raise and lower their request lines, and the driver
// ends each interrupt with an end-of-interrupt command on port 0x20. There is
// no processor to interrupt, so a raised request counts as taken at once.
#include <cstdint>

#include "platform/pc/interrupt_lines.h"
#include "platform/pc/io_port_map.h"

namespace platform {

class Pic8259 : public InterruptLines {
public:
    void claimPorts(IoPortMap& map);

    void raise(int line);
    void lower(int line);

    std::uint8_t requested() const override { return requested_; }
    std::uint8_t inService() const override { return inService_; }
    long endOfInterruptCount() const override { return endOfInterruptCount_; }

private:
    void writeCommand(std::uint8_t value);
    std::uint8_t readCommandPort() const { return readInService_ ? inService_ : requested_; }

    std::uint8_t requested_ = 0;
    std::uint8_t inService_ = 0;
    bool readInService_ = false;
    long endOfInterruptCount_ = 0;
};

}  // namespace platform
