#pragma once
// The Sound Blaster's DSP: reset, the read and write ports, and the 8-bit
// single-cycle DMA output commands, played in real time. At the end of each
// block the DSP raises its interrupt line; reading the read-buffer status port
// acknowledges it.
//
// Commands it carries out (with their argument bytes):
//   0x40 T      time constant: 1,000,000 / (256 - T) bytes a second
//   0x14 lo hi  play lo + 256 * hi + 1 bytes
//   0x48 lo hi  block size for high speed
//   0x91        play the high-speed block size + 1 bytes
//   0xD1, 0xD3  speaker on, off
// Any other command byte is taken and ignored, with no argument bytes.
#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "platform/seams/audio_output.h"
#include "platform/pc/dma_controller.h"
#include "platform/pc/dsp_block_clock.h"
#include "platform/pc/io_port_map.h"
#include "platform/seams/clock.h"
#include "platform/pc/pic8259.h"
#include "platform/pc/sound_blaster_mixer.h"
#include "platform/pc/sound_blaster_output.h"

namespace platform {

class SoundBlasterDsp {
public:
    SoundBlasterDsp(Clock& clock, DmaController& dma, Pic8259& pic, const SoundBlasterMixer& mixer,
                    AudioOutput& host);

    void claimPorts(IoPortMap& map, std::uint16_t cardBase);

    // Hands the host whatever the playing block has due by now.
    void catchUp();
    // Until the playing block will be over; none when no block plays.
    std::optional<double> secondsUntilBlockDone();
    // Hands sound over this much further ahead than the host asks.
    void allowForLateness(double seconds) { latenessAllowance_ = seconds; }

private:
    struct Command {
        std::uint8_t code;
        int argumentCount;
        void (*run)(SoundBlasterDsp&, std::uint8_t first, std::uint8_t second);
    };
    static const Command* findCommand(std::uint8_t code);

    void writeReset(std::uint8_t value);
    std::uint8_t readData();
    std::uint8_t readBufferStatus();
    void writeCommandOrData(std::uint8_t value);

    void reset();
    void startBlock(std::uint32_t byteCount);
    double bytesPerSecond() const;
    double feedAhead() const { return host_.feedAheadSeconds() + latenessAllowance_; }
    void finishBlock();

    Clock& clock_;
    DmaController& dma_;
    Pic8259& pic_;
    AudioOutput& host_;
    SoundBlasterOutput output_;
    DspBlockClock blockClock_;
    double latenessAllowance_ = 0;

    bool heldInReset_ = false;
    std::deque<std::uint8_t> readBuffer_;
    std::uint8_t lastRead_ = 0;
    bool interruptPending_ = false;

    const Command* pendingCommand_ = nullptr;
    std::vector<std::uint8_t> arguments_;

    std::uint8_t timeConstant_ = 0;
    std::uint16_t highSpeedBlockSize_ = 0;
    std::vector<std::uint8_t> fetched_;
};

}  // namespace platform
