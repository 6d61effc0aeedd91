#pragma once
// The card's DSP reached through its ports: a reset, and command and data
// bytes handed over one at a time once the DSP is ready for them.
#include <cstdint>

#include "platform/seams/port_io.h"
#include "sound/card_waits.h"

namespace sound {

// The card's ports, as offsets from its base port.
inline constexpr int mixerIndexOffset = 0x4, mixerDataOffset = 0x5, resetPortOffset = 0x6, readDataOffset = 0xA,
                     writeStatusOffset = 0xC, readStatusOffset = 0xE;

class DspAccess {
public:
    DspAccess(platform::PortIo& bus, CardWaits& waits, std::uint16_t basePort)
        : bus_(bus), waits_(waits), basePort_(basePort) {}

    // Resets the DSP; true when it answered 0xAA within a second.
    bool reset();

    // Hands a command or data byte (the low byte of value) to the DSP; false
    // when the DSP did not take it within half a second, and the sound is
    // then given up.
    bool write(int value);

    // The port at the given offset from the card's base port.
    std::uint16_t port(int offset) const { return static_cast<std::uint16_t>(basePort_ + offset); }
    platform::PortIo& bus() { return bus_; }

private:
    platform::PortIo& bus_;
    CardWaits& waits_;
    std::uint16_t basePort_;
};

}  // namespace sound
