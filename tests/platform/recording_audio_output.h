#pragma once
// An audio output for tests: keeps every sample the card hands over, with
// the moment and the rate, and plays them on a model device that starts with
// the first sample and takes one after another at the rate. A sample handed
// over after the one before it has finished playing leaves a gap, and the
// model notes it.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/seams/audio_output.h"
#include "platform/seams/clock.h"

namespace platform {

class RecordingAudioOutput : public AudioOutput {
public:
    struct HandOver {
        double at;
        std::size_t count;
        int rate;
    };

    explicit RecordingAudioOutput(Clock& clock, double feedAhead = 0.005)
        : clock_(clock), feedAhead_(feedAhead) {}

    void queueSamples(const std::uint8_t* handed, std::size_t count, int rate) override {
        double now = clock_.steadySeconds();
        if (!handOvers.empty() && now > playedUntil_ + toleranceSeconds) {
            gaps.push_back(now - playedUntil_);
            gapEnds.push_back(now);
        }
        playedUntil_ = std::max(playedUntil_, now) + static_cast<double>(count) / rate;
        handOvers.push_back({now, count, rate});
        samples.insert(samples.end(), handed, handed + count);
    }
    double feedAheadSeconds() const override { return feedAhead_; }
    double shortfallSeconds() override { return shortfallEachAsk; }
    void warmUp() override { ++warmUps; }
    void speakerOff() override { ++speakerOffs; }
    void pullFrom(SoundSource* source) override { source_ = source; }

    // Asks the source for due sound, as a real device's thread does.
    void pull() {
        if (source_ != nullptr) source_->handOverDueSound();
    }

    // Seconds of sound handed over and not yet played by the model device.
    double waitingSeconds() const { return std::max(0.0, playedUntil_ - clock_.steadySeconds()); }

    std::vector<std::uint8_t> samples;
    std::vector<HandOver> handOvers;
    std::vector<double> gaps;
    std::vector<double> gapEnds;  // the moment each gap was over
    double shortfallEachAsk = 0;
    int warmUps = 0;
    int speakerOffs = 0;

private:
    static constexpr double toleranceSeconds = 1e-9;
    Clock& clock_;
    double feedAhead_;
    double playedUntil_ = 0;
    SoundSource* source_ = nullptr;
};

}  // namespace platform
