#pragma once
#include <cstdint>

#include "platform/seams/dma_memory.h"
#include "sound/card_waits.h"
#include "sound/dsp_access.h"

namespace sound {

struct DmaChannelPorts {
    std::uint16_t page, address, count, mask, mode, flipFlopClear, status;
    std::uint8_t statusBit;
};

// The ports of each of the eight DMA channels.
const DmaChannelPorts& dmaChannelPorts(int channel);

// The DSP's time-constant byte for the given channels and sample rate.
std::uint8_t timeConstant(std::int16_t channels, std::int32_t sampleRate);

// Plays blocks of 8-bit samples on one DMA channel (0-7).
class DmaBlockPlayer {
public:
    DmaBlockPlayer(DspAccess& dsp, CardWaits& waits, int channel) : dsp_(dsp), waits_(waits), channel_(channel) {}

    // Plays one block that lies in DMA-reachable memory: programs the DMA
    // controller, sets the rate and mixer on a sound's first block, starts a
    // single-cycle output and waits for terminal count. False when the card
    // did not take the block or never finished it in time, and the sound is
    // then given up.
    bool play(const platform::RealModeBlock& block, std::int16_t length, std::int32_t sampleRate,
              std::int32_t byteRate, std::int16_t channels, std::int16_t blockNumber);

private:
    void writeMixer(std::uint8_t reg, std::uint8_t value);
    void programController(const DmaChannelPorts& ports, std::uint32_t address, std::uint16_t count);
    bool setUpSound(std::int16_t channels, std::int32_t sampleRate);
    bool startOutput(std::int32_t byteRate, std::uint16_t count);
    bool waitForTerminalCount(const DmaChannelPorts& ports, float playingSeconds);

    DspAccess& dsp_;
    CardWaits& waits_;
    int channel_;
};

}  // namespace sound
