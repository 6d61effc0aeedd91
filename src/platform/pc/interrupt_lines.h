#pragma once
// The interrupt controller as it shows from outside the PC: the request
// lines the devices hold raised, the interrupts in service, and how many of
// them a driver has ended, so a test can see that a driver ends each
// interrupt it was sent.
#include <cstdint>

namespace platform {

class InterruptLines {
public:
    virtual std::uint8_t requested() const = 0;
    virtual std::uint8_t inService() const = 0;
    virtual long endOfInterruptCount() const = 0;

protected:
    ~InterruptLines() = default;
};

}  // namespace platform
