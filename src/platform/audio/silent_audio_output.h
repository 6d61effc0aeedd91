#pragma once
#include "platform/seams/audio_output.h"

namespace platform {

// An output with no device behind it: the card's timing is its own, so the
// game waits for each sound exactly as long as when it is heard.
class SilentAudioOutput : public AudioOutput {
public:
    void queueSamples(const std::uint8_t*, std::size_t, int) override {}
    double feedAheadSeconds() const override { return hostFeedAheadSeconds; }
};

}  // namespace platform
