#pragma once
// The card's analog side, between the DSP's converter and the host: the
// speaker switch, the mixer's stereo pairing and master volume. The host
// output is mono, so a stereo pair (left byte first) plays as its average.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/seams/audio_output.h"
#include "platform/pc/sound_blaster_mixer.h"

namespace platform {

class SoundBlasterOutput {
public:
    SoundBlasterOutput(AudioOutput& host, const SoundBlasterMixer& mixer) : host_(host), mixer_(mixer) {}

    void setSpeaker(bool on);
    void reset();

    // A block at this many DMA bytes a second; stereo is as the mixer has it now.
    void beginBlock(double bytesPerSecond);
    void play(std::span<const std::uint8_t> dmaBytes);

private:
    AudioOutput& host_;
    const SoundBlasterMixer& mixer_;
    bool speakerOn_ = false;
    bool stereo_ = false;
    int hostRate_ = 0;
    std::optional<std::uint8_t> unpairedLeft_;  // a stereo pair split across two blocks
    std::vector<std::uint8_t> samples_;
};

}  // namespace platform
