#include "platform/emulated_pc.h"

#include <algorithm>

#include "platform/sound_blaster_jumpers.h"

namespace platform {
namespace {

// A status read idles for a fifth of the output's feed-ahead, so the host
// still holds most of it when the next hand-over comes, within these bounds:
// each wake-up of the host's scheduler costs tens of microseconds.
constexpr double pollIdleShareOfFeedAhead = 0.2;
constexpr double shortestPollIdleSeconds = 0.001;
constexpr double longestPollIdleSeconds = 0.004;

}  // namespace

EmulatedPc::EmulatedPc(MonotonicClock& clock, AudioOutput& audio)
    : clock_(clock),
      audio_(audio),
      byteDma_(DmaController::Width::bytes, memory_, dmaPages_),
      wordDma_(DmaController::Width::words, memory_, dmaPages_),
      dsp_(clock, byteDma_, pic_, mixer_, audio) {
    dmaPages_.claimPorts(ports_);
    byteDma_.claimPorts(ports_);
    wordDma_.claimPorts(ports_);
    pic_.claimPorts(ports_);
    mixer_.claimPorts(ports_, soundBlasterBasePort);
    dsp_.claimPorts(ports_, soundBlasterBasePort);
}

std::uint8_t EmulatedPc::in(std::uint16_t port) {
    dsp_.catchUp();
    if (ports_.isPolled(port)) idleWhileBlockPlays();
    return ports_.read(port);
}

void EmulatedPc::out(std::uint16_t port, std::uint8_t value) {
    dsp_.catchUp();
    ports_.write(port, value);
}

// Idles until the block is over or for one polling step, whichever is
// sooner, then hands over what came due meanwhile.
void EmulatedPc::idleWhileBlockPlays() {
    std::optional<double> remaining = dsp_.secondsUntilBlockDone();
    if (!remaining) return;
    double step = std::clamp(audio_.feedAheadSeconds() * pollIdleShareOfFeedAhead, shortestPollIdleSeconds,
                             longestPollIdleSeconds);
    clock_.sleepFor(std::min(*remaining, step));
    dsp_.catchUp();
}

}  // namespace platform
