#pragma once
// The emulated card's sound in a page: the samples go to an AudioWorklet of
// the page (page/card_output_worklet.js), which resamples them to the audio
// context's rate and plays them back to back. Until the page has had a key
// or a click the browser keeps its audio off; samples are then dropped and
// the card's timing goes on as with sound.
#include "platform/seams/audio_output.h"

namespace platform::web {

// The page cannot pull sound while the game runs (one thread), so the card
// hands it over further ahead than on the host: the game sleeps on the
// browser's timers, which are a few milliseconds late even when the tab is
// idle.
inline constexpr double pageFeedAheadSeconds = 0.06;

class WebAudioOutput : public AudioOutput {
public:
    void useRate(int rate) override;
    void queueSamples(const std::uint8_t* samples, std::size_t count, int rate) override;
    double feedAheadSeconds() const override { return pageFeedAheadSeconds; }
    void speakerOff() override;
    void finishPlaying() override;

private:
    int rate_ = 0;
};

}  // namespace platform::web
