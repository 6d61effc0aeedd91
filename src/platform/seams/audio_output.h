#pragma once
// Where the emulated card's sound goes on the host: 8-bit unsigned mono
// samples, handed over a little ahead of the moment they are heard.
#include <cstddef>
#include <cstdint>

namespace platform {

// What makes the sound: asked by the output's device, on the device's own
// thread, to hand over whatever has come due, just before the device takes
// its next samples. So the sound keeps flowing while the thread that drives
// the card is late or busy.
class SoundSource {
public:
    virtual ~SoundSource() = default;
    virtual void handOverDueSound() = 0;
};

// How far ahead of the listener the host outputs want their samples: one
// device buffer (at most 12 ms, see SdlAudioOutput), one polling step of the
// card (at most 4 ms, see EmulatedPc), and room for the scheduler's jitter.
inline constexpr double hostFeedAheadSeconds = 0.025;

class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    // Sound at this rate follows: a device at another rate lets what it
    // holds finish and starts anew at this one. Called by the thread that
    // drives the card, never from the device's own thread.
    virtual void useRate(int) {}

    // Plays the samples after those handed over before, at the rate last
    // given to useRate (for outputs that have no device, at this rate).
    virtual void queueSamples(const std::uint8_t* samples, std::size_t count, int rate) = 0;

    // How long before a sample is heard the card hands it over. The card
    // reports a block done when its last byte is handed over, so this is
    // also how much sound is left to play at that moment.
    virtual double feedAheadSeconds() const = 0;

    // For a device whose clock runs faster than the host's: how much sooner
    // than the card's schedule it wants more sound. 0 while it keeps pace.
    virtual double shortfallSeconds() { return 0; }

    // The card's speaker has been switched off, as at the end of every sound:
    // nothing is heard until a block starts again (with useRate), so a device
    // may stop once it has played what it holds.
    virtual void speakerOff() {}

    // The card has been reset: a moment to get the host's audio ready so the
    // first sound does not wait for it.
    virtual void warmUp() {}

    // The source the device asks for due sound (see SoundSource); nullptr
    // stops the asking. Once this returns, the old source is never called again.
    virtual void pullFrom(SoundSource*) {}

    // Returns once everything handed over has been heard (or could not be),
    // for a program that ends right after its last sound.
    virtual void finishPlaying() {}
};

}  // namespace platform
