#pragma once
// The host's sound card through SDL2: 8-bit unsigned mono at the emulated
// card's rate. SDL is loaded and its audio started on the first use (or the
// card's reset), and the device opens with the first samples, anew whenever
// the rate changes. Once the card's speaker is off and the device has played
// what it holds, the device closes, so a game between sounds costs nothing;
// the next block opens it again. When SDL cannot be loaded or no device can
// be opened, samples are dropped and the card's timing goes on as with
// sound. SDL_AUDIODRIVER chooses SDL's driver as usual.
#include <memory>
#include <string>

#include "platform/seams/audio_output.h"
#include "platform/system/sdl_library_name.h"

namespace platform {

// How samples reach the device: the device's callback asking the sound
// source for due sound and copying it from a ring of ours, or SDL's own queue
// (SDL_QueueAudio), which only the thread driving the card fills. The game
// uses the callback; the queue stays for the benchmark that compares them.
enum class SdlFeeding { Queue, Callback };

struct SdlAudioOptions {
    SdlFeeding feeding = SdlFeeding::Callback;
    std::string driver;  // an SDL audio driver name; empty: SDL_AUDIODRIVER or SDL's choice
    std::string library = sdlLibraryName;  // SDL's shared library, loaded on the first use
};

// What the benchmark reads back. Underruns are the device periods that found
// too little sound between the first hand-over and the latest, so read them
// over one continuous sound.
struct SdlAudioFigures {
    std::string driver;            // empty when SDL's audio could not start
    bool deviceOpen = false;
    long deviceOpens = 0;          // how many times a device has been opened
    int deviceRate = 0;
    int deviceBufferFrames = 0;
    // HostClock::steadyNow() seconds when the device, since it last opened,
    // took its first sample; -1 until then.
    double firstSampleAt = -1;
    long underruns = 0;
};

class SdlAudioOutput : public AudioOutput {
public:
    explicit SdlAudioOutput(SdlAudioOptions options = {});
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    void useRate(int rate) override;
    void queueSamples(const std::uint8_t* samples, std::size_t count, int rate) override;
    double feedAheadSeconds() const override { return hostFeedAheadSeconds; }
    double shortfallSeconds() override;
    void speakerOff() override;
    void warmUp() override;
    void pullFrom(SoundSource* source) override;
    void finishPlaying() override;

    SdlAudioFigures figures() const;
    // For a watcher thread while the first samples play at one rate: notes
    // the moment SDL's queue first shrinks, sooner than the next hand-over
    // would (the callback feeding notes its first sample by itself), and
    // says whether the device has taken a sample yet.
    bool watchForFirstSample();

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
