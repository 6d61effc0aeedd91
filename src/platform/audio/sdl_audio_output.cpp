#include "platform/audio/sdl_audio_output.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

#include "platform/audio/sample_ring.h"
#include "platform/system/host_clock.h"
#include "platform/system/sdl_library.h"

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

std::chrono::duration<double> secondsFor(double seconds) { return std::chrono::duration<double>(seconds); }

}  // namespace

// The device is opened, reopened and closed under stateLock, by the thread
// that drives the card and by the closer, a thread of ours that closes the
// device once it has played out after the speaker went off: SDL keeps a
// paused device's thread running (it streams silence, waking about 90 times
// a second), so only a closed device is idle. The device's callback never
// takes stateLock: closing waits for the callback to return.
struct SdlAudioOutput::Impl {
    explicit Impl(SdlAudioOptions chosen) : options(std::move(chosen)) {}
    ~Impl();

    bool startSubsystem();
    bool deviceAt(int rate, std::unique_lock<std::mutex>& lock);
    bool open(int rate);
    void close();
    void drain(std::unique_lock<std::mutex>& lock);
    template <class Cancelled>
    bool playOut(std::unique_lock<std::mutex>& lock, Cancelled cancelled);
    void rest();
    void closeOncePlayedOut();
    void askSourceForDueSound();
    std::size_t waitingBytes() const;
    void handOver(const std::uint8_t* samples, std::size_t count);
    void noteQueueLevel(Uint32 queued);
    void noteFirstDropOfQueue();
    static void fillFromRing(void* self, Uint8* stream, int length);

    SdlAudioOptions options;
    const SdlFunctions* sdl = nullptr;
    bool subsystemTried = false;
    bool subsystemUp = false;
    std::atomic<SDL_AudioDeviceID> device{0};
    int rate = 0;
    bool noDevice = false;
    int periodFrames = 0;
    SampleRing ring{ringBytes};
    // Read by the device's callback, which SDL runs under the device's lock.
    std::atomic<SoundSource*> source{nullptr};

    std::mutex stateLock;
    std::condition_variable restChanged;
    bool resting = false;  // the speaker is off and no block has started since
    bool quitting = false;
    std::thread closer;

    // Figures of the device's latest opening; the first two are written by
    // the device's callback thread.
    std::atomic<double> firstSampleAt{-1};
    std::atomic<long> starvedCallbacks{0};
    long starvedAtFirstHandOver = -1;
    long underruns = 0;
    std::atomic<bool> handedOverBefore{false};
    std::atomic<Uint32> queuedAfterLastHandOver{0};
    bool queueWasEmpty = false;
    long opens = 0;
};

SdlAudioOutput::Impl::~Impl() {
    {
        std::lock_guard lock(stateLock);
        quitting = true;
    }
    restChanged.notify_all();
    if (closer.joinable()) closer.join();
    close();
    if (subsystemUp) sdl->quitSubSystem(SDL_INIT_AUDIO);
    if (sdl != nullptr && !options.driver.empty()) sdl->resetHint(SDL_HINT_AUDIODRIVER);
}

// SDL itself is loaded here, on the first use: a library that cannot be
// loaded is as a driver that cannot start.
bool SdlAudioOutput::Impl::startSubsystem() {
    if (subsystemTried) return subsystemUp;
    subsystemTried = true;
    sdl = loadSdl(options.library);
    if (sdl == nullptr) return false;
    if (!options.driver.empty())
        sdl->setHintWithPriority(SDL_HINT_AUDIODRIVER, options.driver.c_str(), SDL_HINT_OVERRIDE);
    subsystemUp = sdl->initSubSystem(SDL_INIT_AUDIO) == 0;
    return subsystemUp;
}

// An open device at this rate, reopened if the rate changed. SDL converts
// any rate for its device, so one that fails to open means there is no
// device: the output then stays silent rather than probe on every hand-over.
bool SdlAudioOutput::Impl::deviceAt(int newRate, std::unique_lock<std::mutex>& lock) {
    if (device != 0 && newRate == rate) return true;
    if (noDevice || !startSubsystem()) return false;
    if (device != 0) {
        drain(lock);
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
    ring.clear();
    firstSampleAt = -1;
    starvedAtFirstHandOver = -1;
    underruns = 0;
    handedOverBefore = false;
    queueWasEmpty = false;
    device = sdl->openAudioDevice(nullptr, 0, &desired, &obtained, 0);
    if (device == 0) return false;
    ++opens;
    rate = newRate;
    periodFrames = obtained.samples;
    sdl->pauseAudioDevice(device, 0);
    return true;
}

void SdlAudioOutput::Impl::close() {
    if (device == 0) return;
    sdl->closeAudioDevice(device);
    device = 0;
}

// Lets the sound handed over so far finish: before the device closes for a
// new rate, or before the program ends.
void SdlAudioOutput::Impl::drain(std::unique_lock<std::mutex>& lock) {
    playOut(lock, [] { return false; });
}

// Waits until the device has played what it holds, stateLock released
// meanwhile; false when cancelled() became true first. The device may play
// slower than real time on a loaded machine, so the wait lasts while it takes
// sound, and gives up only on a device that stalls.
template <class Cancelled>
bool SdlAudioOutput::Impl::playOut(std::unique_lock<std::mutex>& lock, Cancelled cancelled) {
    if (device == 0) return true;
    std::size_t waiting = waitingBytes();
    double lastTaken = HostClock::steadyNow();
    while (waiting > 0 && HostClock::steadyNow() - lastTaken < stalledDeviceSeconds) {
        if (restChanged.wait_for(lock, secondsFor(static_cast<double>(waiting) / rate), cancelled)) return false;
        std::size_t now = waitingBytes();
        if (now < waiting) lastTaken = HostClock::steadyNow();
        waiting = now;
    }
    if (device == 0) return true;
    double tail = static_cast<double>(devicePeriodsAfterDrain * periodFrames) / rate;
    return !restChanged.wait_for(lock, secondsFor(tail), cancelled);
}

void SdlAudioOutput::Impl::rest() {
    if (device == 0) return;
    resting = true;
    if (!closer.joinable()) closer = std::thread([this] { closeOncePlayedOut(); });
    restChanged.notify_all();
}

// The closer's loop: a rest that lasts until the device has played out
// closes it; a block that starts first ends the rest and keeps it open.
void SdlAudioOutput::Impl::closeOncePlayedOut() {
    std::unique_lock lock(stateLock);
    for (;;) {
        restChanged.wait(lock, [this] { return quitting || resting; });
        if (quitting) return;
        if (!playOut(lock, [this] { return quitting || !resting; })) continue;
        close();
        resting = false;
    }
}

void SdlAudioOutput::Impl::askSourceForDueSound() {
    if (SoundSource* current = source.load()) current->handOverDueSound();
}

std::size_t SdlAudioOutput::Impl::waitingBytes() const {
    if (device == 0) return 0;
    return options.feeding == SdlFeeding::Queue ? sdl->queuedAudioSize(device) : ring.size();
}

void SdlAudioOutput::Impl::handOver(const std::uint8_t* samples, std::size_t count) {
    if (options.feeding == SdlFeeding::Queue) {
        Uint32 queued = sdl->queuedAudioSize(device);
        noteQueueLevel(queued);
        // Queued first, then the new level noted: a watcher in between sees
        // more than the old level, never a drop that did not happen.
        sdl->queueAudio(device, samples, static_cast<Uint32>(count));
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
    if (sdl->queuedAudioSize(device) < queuedAfterLastHandOver.load())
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
    if (rate <= 0) return;
    std::unique_lock lock(impl_->stateLock);
    impl_->resting = false;
    impl_->restChanged.notify_all();
    impl_->deviceAt(rate, lock);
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

void SdlAudioOutput::speakerOff() {
    std::lock_guard lock(impl_->stateLock);
    impl_->rest();
}

void SdlAudioOutput::warmUp() {
    std::lock_guard lock(impl_->stateLock);
    impl_->startSubsystem();
}

// Changed under the device's lock, so a callback that is running has
// finished with the old source when this returns.
void SdlAudioOutput::pullFrom(SoundSource* source) {
    std::lock_guard lock(impl_->stateLock);
    SDL_AudioDeviceID device = impl_->device;
    if (device != 0) impl_->sdl->lockAudioDevice(device);
    impl_->source = source;
    if (device != 0) impl_->sdl->unlockAudioDevice(device);
}

void SdlAudioOutput::finishPlaying() {
    std::unique_lock lock(impl_->stateLock);
    impl_->drain(lock);
}

bool SdlAudioOutput::watchForFirstSample() {
    impl_->noteFirstDropOfQueue();
    return impl_->firstSampleAt.load() >= 0;
}

SdlAudioFigures SdlAudioOutput::figures() const {
    std::lock_guard lock(impl_->stateLock);
    SdlAudioFigures figures;
    if (impl_->subsystemUp) {
        const char* driver = impl_->sdl->currentAudioDriver();
        figures.driver = driver != nullptr ? driver : "";
    }
    figures.deviceOpen = impl_->device != 0;
    figures.deviceOpens = impl_->opens;
    figures.deviceRate = impl_->device != 0 ? impl_->rate : 0;
    figures.deviceBufferFrames = impl_->periodFrames;
    figures.firstSampleAt = impl_->firstSampleAt.load();
    figures.underruns = impl_->underruns;
    return figures;
}

}  // namespace platform
