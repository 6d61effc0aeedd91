/*
 * Stores what the driver writes through the index and data ports, and derives the stereo switch
 * and both gains from the stored bytes. The index port picks the register that later data reads
 * and writes act on. The getters compute from the registers at each call, so a caller sees a new
 * volume the next time it asks.
 */
#include "platform/pc/sound_blaster_mixer.h"

#include <cmath>

namespace platform {
namespace {

constexpr std::uint16_t indexPortOffset = 0x4;
constexpr std::uint16_t dataPortOffset = 0x5;

constexpr std::uint8_t resetRegister = 0x00;
constexpr std::uint8_t outputControlRegister = 0x0E;
constexpr std::uint8_t masterVolumeRegister = 0x22;

constexpr std::uint8_t stereoBit = 0x02;
// Full volume on both sides after a reset, so a driver that leaves the mixer
// alone plays its samples unchanged.
constexpr std::uint8_t fullVolume = 0xFF;
constexpr int volumeSteps = 7;  // the CT1345 reads the top 3 bits of each nibble
constexpr double decibelsPerStep = 4.0;

// Bit 0 of the nibble is dropped. 0xF is step 7, a gain of 1; 0x8 is step 4, 12 dB down or about
// 0.25; 0 is 28 dB down, about 0.04, so the lowest setting is quiet but not silent.
double gainOfNibble(int nibble) {
    int stepsBelowFull = volumeSteps - (nibble >> 1);
    return std::pow(10.0, -decibelsPerStep * stepsBelowFull / 20.0);
}

}  // namespace

void SoundBlasterMixer::claimPorts(IoPortMap& map, std::uint16_t cardBase) {
    using M = SoundBlasterMixer;
    static constexpr std::array<PortRegister<M>, 2> registers{{
        {.offset = indexPortOffset, .write = [](M& mixer, std::uint8_t value) { mixer.index_ = value; }},
        {.offset = dataPortOffset, .read = [](M& mixer) { return mixer.registers_[mixer.index_]; },
         .write = [](M& mixer, std::uint8_t value) { mixer.writeData(value); }},
    }};
    claimPortTable(map, *this, cardBase, registers);
}

void SoundBlasterMixer::writeData(std::uint8_t value) {
    // Any value written to register 0 resets the chip and is not stored; index_ stays where it
    // was.
    if (index_ == resetRegister) {
        reset();
        return;
    }
    registers_[index_] = value;
}

void SoundBlasterMixer::reset() {
    registers_.fill(0);
    registers_[masterVolumeRegister] = fullVolume;
}

bool SoundBlasterMixer::stereo() const { return (registers_[outputControlRegister] & stereoBit) != 0; }

// The high nibble is the left side, the low one the right: 0xF8 plays left at 1 and right at about
// 0.25.
double SoundBlasterMixer::leftGain() const { return gainOfNibble(registers_[masterVolumeRegister] >> 4); }

double SoundBlasterMixer::rightGain() const { return gainOfNibble(registers_[masterVolumeRegister] & 0x0F); }

}  // namespace platform
