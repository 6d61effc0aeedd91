// Plays a few blocks through the emulated card in real time into the host's
// SDL output, once feeding SDL's queue from the driver's thread and once with
// the device's callback pulling due sound from the card into our own ring,
// and prints for each: how much later than its bytes' length each block's
// terminal count came (which also moves when the card's allowance for a late
// driver changes: the sound itself has a gap only where the device ran dry),
// the device's underruns, the
// delay from the start of the first block until the first sample reached the
// device, and the processor time of the whole process as a share of one core
// while the later blocks play (a watcher thread times the first sample during
// the first block). Then the speaker goes off, the device closes once it has
// played out, and one more block is played: its first-sample delay is the
// device's resumption at the next sound. Figures are medians over several runs. SDL_AUDIODRIVER
// picks SDL's driver as usual; with the disk driver, everything the device
// plays is read through a named pipe of the bench's own (the driver empties
// its file at each opening, and the device opens again for the last block),
// and the first sound is searched for silence inside it.
//
//   chortleon_audio_feeding_bench [RUNS] [STALL_MS]
// STALL_MS holds the driver's thread up that long every 100 ms, as a loaded
// machine does.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/sdl_audio_output.h"
#include "platform/audio/silent_audio_output.h"
#include "platform/pc/emulated_pc.h"
#include "platform/system/host_clock.h"
#include "platform/system/library_diagnostics.h"
#include "platform/system/process_cpu_time.h"
#include "single_cycle_driver.h"
#include "support/disk_device_pipe.h"

namespace {

using namespace platform;

constexpr std::size_t blockBytes = 7053;
constexpr int blockCount = 4;
constexpr std::uint8_t timeConstant = 165;  // 10,989 bytes a second
constexpr int defaultRuns = 5;
constexpr std::uint8_t silence = 0x80;
constexpr double watchSeconds = 0.1;
constexpr double watchStepSeconds = 0.0001;

double bytesPerSecond() { return 1'000'000.0 / (256 - timeConstant); }

// Tones that never take the silence value, so silence in a recording of
// the device's output can only be an underrun. The blocks played with the
// device open lie in 0x40-0x7F; the block after it closed lies above the
// silence value, so the first sound's end can be told in the recording.
constexpr std::uint8_t firstToneLowest = 0x40, firstToneHighest = 0x7F, resumedToneLowest = 0xA0;

std::vector<std::uint8_t> toneBytes(std::size_t count, std::uint8_t lowest) {
    std::vector<std::uint8_t> bytes(count);
    for (std::size_t index = 0; index < bytes.size(); ++index)
        bytes[index] = static_cast<std::uint8_t>(lowest + (index * 3) % 64);
    return bytes;
}

struct RunFigures {
    double worstGapMs = 0;
    double underruns = 0;
    std::optional<double> firstSampleMs;
    std::optional<double> resumedFirstSampleMs;  // after the device closed between sounds
    double cpuPercent = 0;
    std::optional<double> silentBytesInFile;
    std::string driver;
    bool deviceOpen = false;
    int deviceBufferFrames = 0;
};

bool usesDiskDriver() {
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    return driver != nullptr && std::string(driver) == "disk";
}

// Where the disk driver writes, for one output's life: a named pipe in a
// folder of its own, named to SDL through SDL_DISKAUDIOFILE.
class DeviceRecording {
public:
    DeviceRecording() {
        std::string pattern = (std::filesystem::temp_directory_path() / "chortleon-audio-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a folder for the device's pipe");
        folder_ = pattern;
        pipe_ = std::make_unique<testing_support::DiskDevicePipe>(folder_ / "device.raw");
        setenv("SDL_DISKAUDIOFILE", pipe_->path().c_str(), 1);
    }
    ~DeviceRecording() {
        pipe_.reset();
        std::filesystem::remove_all(folder_);
    }
    DeviceRecording(const DeviceRecording&) = delete;
    DeviceRecording& operator=(const DeviceRecording&) = delete;

    // Everything the device played, over all its openings; once it has closed.
    std::string played() { return pipe_->played(); }

private:
    std::filesystem::path folder_;
    std::unique_ptr<testing_support::DiskDevicePipe> pipe_;
};

// Silence between the first and last byte of the first sound, as the device
// played it; nothing when the first sound is not there.
std::optional<double> silenceInsideFirstSound(const std::string& played) {
    auto ofFirstSound = [](char byte) {
        auto value = static_cast<std::uint8_t>(byte);
        return value >= firstToneLowest && value <= firstToneHighest;
    };
    auto first = std::find_if(played.begin(), played.end(), ofFirstSound);
    auto last = std::find_if(played.rbegin(), played.rend(), ofFirstSound).base();
    if (first >= last) return std::nullopt;
    return static_cast<double>(std::count(first, last, static_cast<char>(silence)));
}

// The wall time between terminal counts beyond the time the block's bytes
// take: zero when each block's sound follows the last one's at once.
double worstGapMs(const std::vector<double>& blockEnds) {
    double worst = 0;
    for (std::size_t block = 1; block < blockEnds.size(); ++block) {
        double gap = blockEnds[block] - blockEnds[block - 1] - blockBytes / bytesPerSecond();
        worst = std::max(worst, gap * 1000);
    }
    return worst;
}

// Times the first sample of SDL's queue closely, for as long as it takes.
std::thread startWatcher(SdlAudioOutput* sdl, double start) {
    if (sdl == nullptr) return {};
    return std::thread([sdl, start] {
        HostClock clock;
        while (clock.steadySeconds() < start + watchSeconds && !sdl->watchForFirstSample()) clock.sleepSeconds(watchStepSeconds);
    });
}

// The host's clock, on which the driver's thread is also held up now and
// then, as a loaded machine holds up a thread that asked to sleep briefly.
class StallingClock : public HostClock {
public:
    explicit StallingClock(double stallSeconds) : stallSeconds_(stallSeconds) {}
    void sleepSeconds(double seconds) override {
        HostClock::sleepSeconds(seconds);
        if (stallSeconds_ <= 0 || steadySeconds() - lastStall_ < stallEverySeconds) return;
        HostClock::sleepSeconds(stallSeconds_);
        lastStall_ = steadySeconds();
    }

private:
    static constexpr double stallEverySeconds = 0.1;
    double stallSeconds_;
    double lastStall_ = steadySeconds();
};

// Waits for the device to close after the speaker went off; false if it stays open.
bool deviceClosed(SdlAudioOutput& sdl) {
    constexpr double patienceSeconds = 1;
    HostClock clock;
    for (double until = clock.steadySeconds() + patienceSeconds; clock.steadySeconds() < until; clock.sleepSeconds(0.001))
        if (!sdl.figures().deviceOpen) return true;
    return false;
}

// The delay to the first sample of a sound that starts with the device closed.
std::optional<double> resumedFirstSampleMs(SdlAudioOutput& sdl, SingleCycleDriver& driver,
                                           const std::vector<std::uint8_t>& resumedTone, Clock& clock) {
    driver.writeDsp(0xD3);
    if (!deviceClosed(sdl)) return std::nullopt;
    driver.writeDsp(0xD1);
    double start = clock.steadySeconds();
    std::thread watcher = startWatcher(&sdl, start);
    driver.play(resumedTone, timeConstant, blockBytes);
    watcher.join();
    double firstSampleAt = sdl.figures().firstSampleAt;
    if (firstSampleAt < 0) return std::nullopt;
    return (firstSampleAt - start) * 1000;
}

RunFigures playOnce(AudioOutput& output, const std::vector<std::uint8_t>& tone, const std::vector<std::uint8_t>& resumedTone,
                    double stallSeconds, std::FILE* errors) {
    auto* sdl = dynamic_cast<SdlAudioOutput*>(&output);
    StallingClock clock(stallSeconds);
    EmulatedPc pc(clock, output);
    SingleCycleDriver driver(pc, pc.memory());
    if (!driver.resetDsp()) std::fputs("no DSP answered the reset\n", errors);
    driver.writeDsp(0xD1);
    std::vector<double> blockEnds;
    std::vector<double> cpuAtBlockEnds;
    double start = clock.steadySeconds();
    std::thread watcher = startWatcher(sdl, start);
    driver.play(tone, timeConstant, blockBytes, [&](std::size_t) {
        blockEnds.push_back(clock.steadySeconds());
        cpuAtBlockEnds.push_back(processCpuSeconds());
    });
    if (watcher.joinable()) watcher.join();
    SdlAudioFigures device = sdl != nullptr ? sdl->figures() : SdlAudioFigures{};
    RunFigures figures;
    if (sdl != nullptr) figures.resumedFirstSampleMs = resumedFirstSampleMs(*sdl, driver, resumedTone, clock);
    output.finishPlaying();

    figures.worstGapMs = worstGapMs(blockEnds);
    figures.cpuPercent =
        100 * (cpuAtBlockEnds.back() - cpuAtBlockEnds.front()) / (blockEnds.back() - blockEnds.front());
    if (sdl != nullptr) {
        figures.underruns = static_cast<double>(device.underruns);
        if (device.firstSampleAt >= 0) figures.firstSampleMs = (device.firstSampleAt - start) * 1000;
        figures.driver = device.driver;
        figures.deviceOpen = device.deviceOpen;
        figures.deviceBufferFrames = device.deviceBufferFrames;
    }
    return figures;
}

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double total(const std::vector<double>& values) {
    double sum = 0;
    for (double value : values) sum += value;
    return sum;
}

struct Summary {
    double gapMs, underruns, totalUnderruns, cpuPercent;
    std::optional<double> firstSampleMs, resumedFirstSampleMs, silentBytes;
};

template <class Field>
std::vector<double> collect(const std::vector<RunFigures>& runs, Field field) {
    std::vector<double> values;
    for (const RunFigures& run : runs)
        if (auto value = field(run)) values.push_back(*value);
    return values;
}

Summary summarise(const std::vector<RunFigures>& runs) {
    auto optionalMedian = [](const std::vector<double>& values) -> std::optional<double> {
        if (values.empty()) return std::nullopt;
        return median(values);
    };
    return Summary{
        median(collect(runs, [](const RunFigures& r) { return std::optional(r.worstGapMs); })),
        median(collect(runs, [](const RunFigures& r) { return std::optional(r.underruns); })),
        total(collect(runs, [](const RunFigures& r) { return std::optional(r.underruns); })),
        median(collect(runs, [](const RunFigures& r) { return std::optional(r.cpuPercent); })),
        optionalMedian(collect(runs, [](const RunFigures& r) { return r.firstSampleMs; })),
        optionalMedian(collect(runs, [](const RunFigures& r) { return r.resumedFirstSampleMs; })),
        optionalMedian(collect(runs, [](const RunFigures& r) { return r.silentBytesInFile; })),
    };
}

std::string shown(std::optional<double> value, const char* format = "%.2f") {
    if (!value) return "n/a";
    char text[32];
    std::snprintf(text, sizeof text, format, *value);
    return text;
}

void printSummary(const char* name, const Summary& summary) {
    std::printf("%-10s %12.3f %10.1f %10.0f %16s %12s %10.2f %14s\n", name, summary.gapMs, summary.underruns,
                summary.totalUnderruns, shown(summary.firstSampleMs).c_str(), shown(summary.resumedFirstSampleMs).c_str(),
                summary.cpuPercent, shown(summary.silentBytes, "%.0f").c_str());
}

std::string ratio(std::optional<double> queue, std::optional<double> callback) {
    if (!queue || !callback || *callback == 0) return "n/a";
    return shown(*queue / *callback);
}

}  // namespace

int main(int argc, char** argv) {
    std::FILE* errors = silenceLibraryDiagnostics();
    int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : defaultRuns;
    double stallSeconds = argc > 2 ? std::atof(argv[2]) / 1000 : 0;
    const std::vector<std::uint8_t> tone = toneBytes(blockBytes * blockCount, firstToneLowest);
    const std::vector<std::uint8_t> resumedTone = toneBytes(blockBytes, resumedToneLowest);
    const char* requested = std::getenv("SDL_AUDIODRIVER");

    std::vector<RunFigures> queueRuns, callbackRuns, silentRuns;
    for (int run = 0; run < runs; ++run) {
        for (SdlFeeding feeding : {SdlFeeding::Queue, SdlFeeding::Callback}) {
            std::optional<DeviceRecording> recording;
            if (usesDiskDriver()) recording.emplace();
            RunFigures figures;
            {
                SdlAudioOutput output({.feeding = feeding, .driver = {}});
                figures = playOnce(output, tone, resumedTone, stallSeconds, errors);
            }
            if (recording) figures.silentBytesInFile = silenceInsideFirstSound(recording->played());
            (feeding == SdlFeeding::Queue ? queueRuns : callbackRuns).push_back(figures);
        }
        SilentAudioOutput silent;
        silentRuns.push_back(playOnce(silent, tone, resumedTone, stallSeconds, errors));
    }

    const RunFigures& first = queueRuns.front();
    std::printf("SDL_AUDIODRIVER=%s: SDL driver %s, device %s", requested ? requested : "(unset)",
                first.driver.empty() ? "(none)" : first.driver.c_str(), first.deviceOpen ? "open" : "not opened");
    if (first.deviceOpen) std::printf(", %d-frame buffer", first.deviceBufferFrames);
    std::printf("\n%d blocks of %zu bytes at %.0f Hz (%.2f s), medians of %d runs", blockCount, blockBytes,
                bytesPerSecond(), blockCount * blockBytes / bytesPerSecond(), runs);
    if (stallSeconds > 0) std::printf(", the driver's thread held up %.0f ms every 100 ms", stallSeconds * 1000);
    std::printf("\n\n");
    std::printf("%-10s %12s %10s %10s %16s %12s %10s %14s\n", "feeding", "late TC ms", "underruns", "all runs",
                "first sample ms", "resumed ms", "CPU %", "file silence");
    Summary queue = summarise(queueRuns);
    Summary callback = summarise(callbackRuns);
    printSummary("queue", queue);
    printSummary("callback", callback);
    printSummary("silent", summarise(silentRuns));
    std::printf("\nqueue / callback: first sample %s, CPU %s\n",
                ratio(queue.firstSampleMs, callback.firstSampleMs).c_str(),
                ratio(queue.cpuPercent, callback.cpuPercent).c_str());
}
