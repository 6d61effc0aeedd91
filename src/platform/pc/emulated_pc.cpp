#include "platform/pc/emulated_pc.h"

#include <algorithm>
#include <chrono>
#include <mutex>

#include "platform/pc/conventional_memory.h"
#include "platform/pc/dma_controller.h"
#include "platform/pc/dma_page_registers.h"
#include "platform/pc/io_port_map.h"
#include "platform/pc/pic8259.h"
#include "platform/pc/sound_blaster_dsp.h"
#include "platform/pc/sound_blaster_jumpers.h"
#include "platform/pc/sound_blaster_mixer.h"

namespace platform {
namespace {

// A status read idles for a fifth of the output's feed-ahead, so the host
// still holds most of it when the next hand-over comes, within these bounds:
// each wake-up of the host's scheduler costs tens of microseconds.
constexpr double pollIdleShareOfFeedAhead = 0.2;
constexpr double shortestPollIdleSeconds = 0.001;
constexpr double longestPollIdleSeconds = 0.004;

// A driver that wakes late from its idle (a loaded machine) would also start
// its next block late. The card then hands sound over further ahead, by the
// allowance for its idles' lateness, up to a bound that keeps the game's next
// step close to the end of its sound.
constexpr double longestLatenessAllowanceSeconds = 0.2;

// The device's thread waits this long at most for the driver's thread to
// finish a port access, then takes what the output already holds.
constexpr std::chrono::microseconds deviceWaitForChips{2000};

}  // namespace

// The chips, wired to each other and to the bus as on the PC's board, and
// the lock that lets one thread at a time at them.
struct EmulatedPc::Chips {
    Chips(Clock& clock, AudioOutput& audio)
        : byteDma(DmaController::Width::Bytes, memory, dmaPages),
          wordDma(DmaController::Width::Words, memory, dmaPages),
          dsp(clock, byteDma, pic, mixer, audio) {
        dmaPages.claimPorts(ports);
        byteDma.claimPorts(ports);
        wordDma.claimPorts(ports);
        pic.claimPorts(ports);
        mixer.claimPorts(ports, soundBlasterBasePort);
        dsp.claimPorts(ports, soundBlasterBasePort);
    }

    std::timed_mutex lock;
    ConventionalMemory memory;
    DmaPageRegisters dmaPages;
    DmaController byteDma;
    DmaController wordDma;
    Pic8259 pic;
    SoundBlasterMixer mixer;
    SoundBlasterDsp dsp;
    IoPortMap ports;
};

EmulatedPc::EmulatedPc(Clock& clock, AudioOutput& audio)
    : clock_(clock), audio_(audio), lateness_(longestLatenessAllowanceSeconds), chips_(std::make_unique<Chips>(clock, audio)) {
    audio_.pullFrom(this);
}

EmulatedPc::~EmulatedPc() { audio_.pullFrom(nullptr); }

DmaMemory& EmulatedPc::memory() { return chips_->memory; }

const InterruptLines& EmulatedPc::interruptController() const { return chips_->pic; }

std::vector<BusAccess> EmulatedPc::unclaimedPortAccesses() const {
    std::lock_guard lock(chips_->lock);
    return chips_->ports.unclaimedAccesses();
}

std::uint8_t EmulatedPc::in(std::uint16_t port) {
    if (chips_->ports.isPolled(port)) idleWhileBlockPlays();
    std::lock_guard lock(chips_->lock);
    chips_->dsp.catchUp();
    return chips_->ports.read(port);
}

void EmulatedPc::out(std::uint16_t port, std::uint8_t value) {
    std::lock_guard lock(chips_->lock);
    chips_->dsp.catchUp();
    chips_->ports.write(port, value);
}

double EmulatedPc::cardLeadSeconds() const { return audio_.feedAheadSeconds() + lateness_.seconds(); }

void EmulatedPc::handOverDueSound() {
    std::unique_lock lock(chips_->lock, deviceWaitForChips);
    if (lock.owns_lock()) chips_->dsp.catchUp();
}

// Idles until the block is over or for one polling step, whichever is
// sooner; the chips are free meanwhile for the device's thread.
void EmulatedPc::idleWhileBlockPlays() {
    std::optional<double> remaining;
    {
        std::lock_guard lock(chips_->lock);
        chips_->dsp.catchUp();
        remaining = chips_->dsp.secondsUntilBlockDone();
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
    lateness_.note(clock_.steadySeconds(), lateSeconds);
    std::lock_guard lock(chips_->lock);
    chips_->dsp.allowForLateness(lateness_.seconds());
}

}  // namespace platform
