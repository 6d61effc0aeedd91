/*
 * Turns DMA bytes into mono host samples. beginBlock must come before play, as it sets the stereo
 * mode and host rate, while the volume is read afresh at each play.
 */
#include "platform/pc/sound_blaster_output.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr std::uint8_t silence = 0x80;

// Samples centre on 0x80, so the gain scales the distance from there: 0xFF at 0.25 is 127 * 0.25,
// rounded to 32, giving 160.
std::uint8_t scaled(std::uint8_t sample, double gain) {
    double centred = (static_cast<int>(sample) - silence) * gain;
    return static_cast<std::uint8_t>(std::clamp(silence + std::lround(centred), 0L, 255L));
}

}  // namespace

void SoundBlasterOutput::setSpeaker(bool on) {
    speakerOn_ = on;
    if (!on) host_.speakerOff();
}

void SoundBlasterOutput::reset() {
    speakerOn_ = false;
    unpairedLeft_.reset();
}

void SoundBlasterOutput::beginBlock(double bytesPerSecond) {
    bool stereo = mixer_.stereo();
    // A left byte waits for its right one across blocks, but not across a change of mode.
    if (stereo != stereo_) unpairedLeft_.reset();
    stereo_ = stereo;
    // Stereo spends two bytes on each host sample, so 22,000 bytes a second plays at 11,000.
    hostRate_ = static_cast<int>(std::lround(bytesPerSecond / (stereo ? 2 : 1)));
    host_.useRate(hostRate_);
}

void SoundBlasterOutput::play(std::span<const std::uint8_t> dmaBytes) {
    const double left = mixer_.leftGain();
    const double right = mixer_.rightGain();
    samples_.clear();
    for (std::uint8_t byte : dmaBytes) {
        if (!stereo_) {
            samples_.push_back(static_cast<std::uint8_t>((scaled(byte, left) + scaled(byte, right) + 1) / 2));
        } else if (!unpairedLeft_) {
            unpairedLeft_ = byte;
        } else {
            samples_.push_back(static_cast<std::uint8_t>((scaled(*unpairedLeft_, left) + scaled(byte, right) + 1) / 2));
            unpairedLeft_.reset();
        }
    }
    // Silent samples are still queued, so the block takes as long with the speaker off.
    if (!speakerOn_) std::fill(samples_.begin(), samples_.end(), silence);
    if (!samples_.empty()) host_.queueSamples(samples_.data(), samples_.size(), hostRate_);
}

}  // namespace platform
