#pragma once
// The Sound Blaster Pro's mixer chip (CT1345) behind the card's index port
// (base + 4) and data port (base + 5). Of its registers, the master volume
// (0x22) and the stereo switch (bit 1 of 0x0E) act on the sound here; the
// rest keep what is written, the output filter switch (bit 5 of 0x0E)
// included: the host's own output stands in for the card's filter.
#include <array>
#include <cstdint>

#include "platform/pc/io_port_map.h"

namespace platform {

class SoundBlasterMixer {
public:
    SoundBlasterMixer() { reset(); }

    void claimPorts(IoPortMap& map, std::uint16_t cardBase);

    bool stereo() const;
    // The master volume of each side as a factor on the signal: 1 at full
    // volume, about 4 dB less for each of the seven steps below it.
    double leftGain() const;
    double rightGain() const;

private:
    void reset();
    void writeData(std::uint8_t value);

    std::array<std::uint8_t, 256> registers_{};
    std::uint8_t index_ = 0;
};

}  // namespace platform
