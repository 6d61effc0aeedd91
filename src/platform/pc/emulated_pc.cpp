#include "platform/pc/emulated_pc.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/pc/sound_blaster_jumpers.h"

namespace platform {
namespace {

// A status read idles for a fifth of the output's feed-ahead, so the host
// still holds most of it when the next hand-over comes, within these bounds:
// each wake-up of the host's scheduler costs tens of microseconds.
constexpr double pollIdleShareOfFeedAhead = 0.2;
constexpr double shortestPollIdleSeconds = 0.001;
constexpr double longestPollIdleSeconds = 0.004;

// A driver that wakes late from its idle (a loaded machine) would also start
// its next block late. The card then hands sound over further ahead: twice
// the worst recent lateness, which fades by half every two seconds, up to a
// bound that keeps the game's next step close to the end of its sound.
constexpr double latenessAllowanceFactor = 2.0;
constexpr double latenessHalfLifeSeconds = 2.0;
constexpr double longestLatenessAllowanceSeconds = 0.2;

// The device's thread waits this long at most for the driver's thread to
// finish a port access, then takes what the output already holds.
constexpr std::chrono::microseconds deviceWaitForChips{2000};

}  // namespace

EmulatedPc::EmulatedPc(Clock& clock, AudioOutput& audio)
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
    audio_.pullFrom(this);
}

EmulatedPc::~EmulatedPc() { audio_.pullFrom(nullptr); }

std::uint8_t EmulatedPc::in(std::uint16_t port) {
    if (ports_.isPolled(port)) idleWhileBlockPlays();
    std::lock_guard lock(chips_);
    dsp_.catchUp();
    return ports_.read(port);
}

void EmulatedPc::out(std::uint16_t port, std::uint8_t value) {
    std::lock_guard lock(chips_);
    dsp_.catchUp();
    ports_.write(port, value);
}

void EmulatedPc::handOverDueSound() {
    std::unique_lock lock(chips_, deviceWaitForChips);
    if (lock.owns_lock()) dsp_.catchUp();
}

// Idles until the block is over or for one polling step, whichever is
// sooner; the chips are free meanwhile for the device's thread.
void EmulatedPc::idleWhileBlockPlays() {
    std::optional<double> remaining;
    {
        std::lock_guard lock(chips_);
        dsp_.catchUp();
        remaining = dsp_.secondsUntilBlockDone();
    }
    if (!remaining) return;
    double step = std::clamp(audio_.feedAheadSeconds() * pollIdleShareOfFeedAhead, shortestPollIdleSeconds,
                             longestPollIdleSeconds);
    double idle = std::min(*remaining, step);
    double before = clock_.steadySeconds();
    clock_.sleepSeconds(idle);
    noteLateness(clock_.steadySeconds() - before - idle);
}

void EmulatedPc::noteLateness(double lateSeconds) {
    double now = clock_.steadySeconds();
    worstLateness_ *= std::exp2(-(now - worstLatenessAt_) / latenessHalfLifeSeconds);
    worstLatenessAt_ = now;
    worstLateness_ = std::max(worstLateness_, lateSeconds);
    latenessAllowance_ = std::min(latenessAllowanceFactor * worstLateness_, longestLatenessAllowanceSeconds);
    std::lock_guard lock(chips_);
    dsp_.allowForLateness(latenessAllowance_);
}

}  // namespace platform
