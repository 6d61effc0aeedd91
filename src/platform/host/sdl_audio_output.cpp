#include "platform/host/sdl_audio_output.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cstring>

#include "platform/host/host_clock.h"
#include "platform/host/sample_ring.h"

namespace platform {
namespace {

constexpr std::uint8_t silence = 0x80;
// The device buffer is kept short so the first sample is heard soon after a
// block starts; hostFeedAheadSeconds covers one such buffer.
constexpr double longestDevicePeriodSeconds = 0.012;
constexpr Uint16 shortestDevicePeriodFrames = 16;
// Below this much waiting sound the device is taken to run ahead of the
// card's clock, as SDL's dummy and disk drivers do: they wait whole
// milliseconds for each buffer, 11 ms for 11.6 ms of sound at 11 kHz. It is
// one polling step of the card and a little more, so the next hand-over comes
// before the device takes its next buffer; a device that keeps time stays above it.
constexpr double lowWaterSeconds = 0.006;
constexpr std::size_t ringBytes = 1 << 16;  // over a second at the highest rate
// A device that takes no sound for this long is not going to play the rest.
constexpr double stalledDeviceSeconds = 0.5;
// Once our ring is empty, the device still holds a period or so of sound in
// its own buffers.
constexpr int devicePeriodsAfterDrain = 2;

Uint16 devicePeriodFrames(int rate) {
    Uint16 frames = shortestDevicePeriodFrames;
    while (frames * 2.0 <= rate * longestDevicePeriodSeconds) frames = static_cast<Uint16>(frames * 2);
    return frames;
}

}  // namespace

struct SdlAudioOutput::Impl {
    explicit Impl(SdlAudioOptions chosen) : options(std::move(chosen)) {}
    ~Impl();

    bool startSubsystem();
    bool deviceAt(int rate);
    bool open(int rate);
    void close();
    void drain();
    void askSourceForDueSound();
    std::size_t waitingBytes() const;
    void handOver(const std::uint8_t* samples, std::size_t count);
    void noteQueueLevel(Uint32 queued);
    void noteFirstDropOfQueue();
    static void fillFromRing(void* self, Uint8* stream, int length);

    SdlAudioOptions options;
    bool subsystemTried = false;
    bool subsystemUp = false;
    std::atomic<SDL_AudioDeviceID> device{0};
    int rate = 0;
    bool noDevice = false;
    int periodFrames = 0;
    SampleRing ring{ringBytes};
    // Read by the device's callback, which SDL runs under the device's lock.
    std::atomic<SoundSource*> source{nullptr};

    // Figures; the first two are written by the device's callback thread.
    std::atomic<double> firstSampleAt{-1};
    std::atomic<long> starvedCallbacks{0};
    long starvedAtFirstHandOver = -1;
    long underruns = 0;
    std::atomic<bool> handedOverBefore{false};
    std::atomic<Uint32> queuedAfterLastHandOver{0};
    bool queueWasEmpty = false;
};

SdlAudioOutput::Impl::~Impl() {
    close();
    if (subsystemUp) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (!options.driver.empty()) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
}

bool SdlAudioOutput::Impl::startSubsystem() {
    if (subsystemTried) return subsystemUp;
    subsystemTried = true;
    if (!options.driver.empty())
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, options.driver.c_str(), SDL_HINT_OVERRIDE);
    subsystemUp = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    return subsystemUp;
}

// An open device at this rate, reopened if the rate changed. SDL converts
// any rate for its device, so one that fails to open means there is no
// device: the output then stays silent rather than probe on every hand-over.
bool SdlAudioOutput::Impl::deviceAt(int newRate) {
    if (device != 0 && newRate == rate) return true;
    if (noDevice || !startSubsystem()) return false;
    if (device != 0) {
        drain();
        close();
    }
    noDevice = !open(newRate);
    return !noDevice;
}

bool SdlAudioOutput::Impl::open(int newRate) {
    SDL_AudioSpec desired{};
    desired.freq = newRate;
    desired.format = AUDIO_U8;
    desired.channels = 1;
    desired.samples = devicePeriodFrames(newRate);
    if (options.feeding == SdlFeeding::Callback) {
        desired.callback = &Impl::fillFromRing;
        desired.userdata = this;
    }
    SDL_AudioSpec obtained{};
    device = SDL_OpenAudioDevice(nullptr, 0, &desired, &obtained, 0);
    if (device == 0) return false;
    rate = newRate;
    periodFrames = obtained.samples;
    ring.clear();
    SDL_PauseAudioDevice(device, 0);
    return true;
}

void SdlAudioOutput::Impl::close() {
    if (device == 0) return;
    SDL_CloseAudioDevice(device);
    device = 0;
}

// Lets the sound handed over so far finish: before the device closes for a
// new rate, or before the program ends. The device may play slower than real
// time on a loaded machine, so the wait lasts while it takes sound, and gives
// up only on a device that stalls.
void SdlAudioOutput::Impl::drain() {
    if (device == 0) return;
    std::size_t waiting = waitingBytes();
    double lastTaken = HostClock::steadyNow();
    while (waiting > 0 && HostClock::steadyNow() - lastTaken < stalledDeviceSeconds) {
        SDL_Delay(1);
        std::size_t now = waitingBytes();
        if (now < waiting) lastTaken = HostClock::steadyNow();
        waiting = now;
    }
    SDL_Delay(static_cast<Uint32>(devicePeriodsAfterDrain * 1000 * periodFrames / rate + 1));
}

void SdlAudioOutput::Impl::askSourceForDueSound() {
    if (SoundSource* current = source.load()) current->handOverDueSound();
}

std::size_t SdlAudioOutput::Impl::waitingBytes() const {
    if (device == 0) return 0;
    return options.feeding == SdlFeeding::Queue ? SDL_GetQueuedAudioSize(device) : ring.size();
}

void SdlAudioOutput::Impl::handOver(const std::uint8_t* samples, std::size_t count) {
    if (options.feeding == SdlFeeding::Queue) {
        Uint32 queued = SDL_GetQueuedAudioSize(device);
        noteQueueLevel(queued);
        // Queued first, then the new level noted: a watcher in between sees
        // more than the old level, never a drop that did not happen.
        SDL_QueueAudio(device, samples, static_cast<Uint32>(count));
        queuedAfterLastHandOver.store(queued + static_cast<Uint32>(count));
    } else {
        long starved = starvedCallbacks.load();
        if (starvedAtFirstHandOver < 0) starvedAtFirstHandOver = starved;
        underruns = starved - starvedAtFirstHandOver;
        ring.push(samples, count);
    }
    handedOverBefore = true;
}

// SDL's queue tells only how much is left: an empty queue between
// hand-overs means the device ran dry.
void SdlAudioOutput::Impl::noteQueueLevel(Uint32 queued) {
    if (!handedOverBefore) return;
    noteFirstDropOfQueue();
    if (queued == 0 && !queueWasEmpty) ++underruns;
    queueWasEmpty = queued == 0;
}

// The queue's first drop is the device taking its first sample.
void SdlAudioOutput::Impl::noteFirstDropOfQueue() {
    if (device == 0 || options.feeding != SdlFeeding::Queue || !handedOverBefore || firstSampleAt.load() >= 0) return;
    if (SDL_GetQueuedAudioSize(device) < queuedAfterLastHandOver.load())
        firstSampleAt.store(HostClock::steadyNow());
}

void SdlAudioOutput::Impl::fillFromRing(void* self, Uint8* stream, int length) {
    auto& impl = *static_cast<Impl*>(self);
    impl.askSourceForDueSound();
    auto wanted = static_cast<std::size_t>(length);
    std::size_t taken = impl.ring.pop(stream, wanted);
    if (taken > 0 && impl.firstSampleAt.load(std::memory_order_relaxed) < 0)
        impl.firstSampleAt.store(HostClock::steadyNow());
    if (taken < wanted) {
        std::memset(stream + taken, silence, wanted - taken);
        impl.starvedCallbacks.fetch_add(1);
    }
}

SdlAudioOutput::SdlAudioOutput(SdlAudioOptions options) : impl_(std::make_unique<Impl>(std::move(options))) {}

SdlAudioOutput::~SdlAudioOutput() = default;

void SdlAudioOutput::useRate(int rate) {
    if (rate > 0) impl_->deviceAt(rate);
}

// Samples at a rate the device was not opened for are dropped: only the
// card's own thread, through useRate, opens and closes the device, never the
// device's callback asking for sound.
void SdlAudioOutput::queueSamples(const std::uint8_t* samples, std::size_t count, int rate) {
    if (count == 0 || impl_->device == 0 || rate != impl_->rate) return;
    impl_->handOver(samples, count);
}

double SdlAudioOutput::shortfallSeconds() {
    if (impl_->device == 0) return 0;
    double waiting = static_cast<double>(impl_->waitingBytes()) / impl_->rate;
    return std::max(0.0, lowWaterSeconds - waiting);
}

void SdlAudioOutput::warmUp() { impl_->startSubsystem(); }

// Changed under the device's lock, so a callback that is running has
// finished with the old source when this returns.
void SdlAudioOutput::pullFrom(SoundSource* source) {
    SDL_AudioDeviceID device = impl_->device;
    if (device != 0) SDL_LockAudioDevice(device);
    impl_->source = source;
    if (device != 0) SDL_UnlockAudioDevice(device);
}

void SdlAudioOutput::finishPlaying() { impl_->drain(); }

bool SdlAudioOutput::watchForFirstSample() {
    impl_->noteFirstDropOfQueue();
    return impl_->firstSampleAt.load() >= 0;
}

SdlAudioFigures SdlAudioOutput::figures() const {
    SdlAudioFigures figures;
    if (impl_->subsystemUp) {
        const char* driver = SDL_GetCurrentAudioDriver();
        figures.driver = driver != nullptr ? driver : "";
    }
    figures.deviceOpen = impl_->device != 0;
    figures.deviceRate = impl_->device != 0 ? impl_->rate : 0;
    figures.deviceBufferFrames = impl_->periodFrames;
    figures.firstSampleAt = impl_->firstSampleAt.load();
    figures.underruns = impl_->underruns;
    return figures;
}

}  // namespace platform
