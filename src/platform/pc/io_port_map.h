#pragma once
// The ISA bus's address decoding: which chip answers each I/O port. A port
// no chip claims answers reads with 0xFF, as the floating data lines of a
// real bus do, and drops writes; the bus notes each such access, since a
// driver that makes one has the card's wiring wrong.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "platform/pc/bus_access.h"

namespace platform {

class IoPortMap {
public:
    static constexpr std::uint8_t openBus = 0xFF;
    // A driver that polls a port no chip claims would otherwise fill memory.
    static constexpr std::size_t unclaimedAccessesKept = 256;

    struct Handlers {
        std::function<std::uint8_t()> read;        // empty for a write-only port
        std::function<void(std::uint8_t)> write;   // empty for a read-only port
        // Drivers read this status register in a loop while they wait.
        bool polled = false;
    };

    // Two chips decoding one port is a wiring fault: claiming a port twice throws.
    void claim(std::uint16_t port, Handlers handlers);

    std::uint8_t read(std::uint16_t port);
    void write(std::uint16_t port, std::uint8_t value);
    bool isPolled(std::uint16_t port) const;

    // The accesses to ports no chip claims, in order: the first
    // unclaimedAccessesKept of them.
    const std::vector<BusAccess>& unclaimedAccesses() const { return unclaimed_; }

private:
    void noteUnclaimed(BusAccess access);

    std::unordered_map<std::uint16_t, Handlers> ports_;
    std::vector<BusAccess> unclaimed_;
};

// One register of a chip's port table: its port as an offset from the chip's
// base, and what reading and writing it does.
template <class Chip>
struct PortRegister {
    std::uint16_t offset = 0;
    std::uint8_t (*read)(Chip&) = nullptr;
    void (*write)(Chip&, std::uint8_t) = nullptr;
    bool polled = false;
};

// Claims every port of a chip's table; `spacing` is the distance between
// neighbouring registers (2 on the second DMA controller, whose registers sit
// on even ports only).
template <class Chip, std::size_t Count>
void claimPortTable(IoPortMap& map, Chip& chip, std::uint16_t base,
                    const std::array<PortRegister<Chip>, Count>& table, std::uint16_t spacing = 1) {
    for (const PortRegister<Chip>& entry : table) {
        IoPortMap::Handlers handlers;
        if (entry.read) handlers.read = [&chip, read = entry.read] { return read(chip); };
        if (entry.write) handlers.write = [&chip, write = entry.write](std::uint8_t value) { write(chip, value); };
        handlers.polled = entry.polled;
        map.claim(static_cast<std::uint16_t>(base + entry.offset * spacing), std::move(handlers));
    }
}

}  // namespace platform
