#pragma once
// One access of a driver to an I/O port, as the bus saw it.
#include <cstdint>

namespace platform {

struct BusAccess {
    bool isWrite = false;
    std::uint16_t port = 0;
    // The byte written, or the byte a read gave.
    std::uint8_t value = 0;

    bool operator==(const BusAccess&) const = default;
};

}  // namespace platform
