#pragma once
// The emulated card's sound in a page: the samples go to an AudioWorklet of
// the page (page/card_output_worklet.js), which resamples them to the audio
// context's rate and plays them back to back. Until the page has had a key
// or a click the browser keeps its audio off; samples are then dropped and
// the card's timing goes on as with sound.
#include "platform/seams/audio_output.h"

namespace platform::web {

// The worklet asks for more whenever it holds less than this (see
// card_output_worklet.js), and the page then has the card hand over what has
// come due, as the host's audio device does from its own thread: the game
// may be asleep for most of a block. The card hands sound over further
// ahead than on the host, as the page answers only between the tab's other
// work: at 0.06 s a tab held up 40 ms of every 100 ms left 10 to 19 render
// quanta dry in each greeting, at 0.1 s none to 6.
inline constexpr double pageFeedAheadSeconds = 0.1;

class WebAudioOutput : public AudioOutput {
public:
    void useRate(int rate) override;
    void queueSamples(const std::uint8_t* samples, std::size_t count, int rate) override;
    double feedAheadSeconds() const override { return pageFeedAheadSeconds; }
    void speakerOff() override;
    void finishPlaying() override;
    void pullFrom(SoundSource* source) override;

    // The worklet asked for more: the source hands over what is due.
    void handOverDueSound();

private:
    int rate_ = 0;
    SoundSource* source_ = nullptr;
};

}  // namespace platform::web
