// Starts the game in a window on Xvfb and prints, over several runs: the CPU
// it used (every thread, from /proc's schedstat) while waiting at the sound
// question (where "Y" blinks), at the players prompt (where nothing
// visible blinks) and while the wheel spins, each as a share of one core, the
// wakeups at the prompts (voluntary context switches, from /proc's status),
// and how long a key took to reach the window's pixels. The window logs each key it
// reads and each frame it draws with the steady clock's time
// (CHORTLEON_FRAME_LOG). The keys are sent through the XTEST extension on a
// connection the bench holds open, and a key's time is taken just before it
// is sent, so the figure holds the X server's delivery, SDL's event handling
// and the game's drawing of the frame. For comparison the same keys are then
// sent by starting xdotool once a key, whose start is most of that figure.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "e2e/xvfb_window.h"
#include "support/headless_game.h"
#include "xtest_keyboard.h"

namespace {

constexpr int runs = 3;
constexpr double idleSeconds = 5.0;
constexpr double spinSeconds = 1.0;
constexpr int timedKeys = 20;
constexpr auto logPoll = std::chrono::milliseconds(1);
constexpr auto frameTimeout = std::chrono::seconds(2);

double steadyNow() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// CPU seconds of every thread of the process, from each one's schedstat.
double cpuSecondsOf(int pid) {
    double total = 0;
    std::error_code ignored;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", ignored)) {
        std::ifstream schedstat(task.path() / "schedstat");
        double nanoseconds = 0;
        if (schedstat >> nanoseconds) total += nanoseconds / 1e9;
    }
    return total;
}

// Voluntary context switches of every thread: each is a sleep that ended.
double wakeupsOf(int pid) {
    double total = 0;
    std::error_code ignored;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", ignored)) {
        std::ifstream status(task.path() / "status");
        std::string line;
        while (std::getline(status, line))
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0) total += std::stod(line.substr(line.find(':') + 1));
    }
    return total;
}

struct CpuShare {
    double share = 0;
    long frames = 0;
    double wakeupsPerSecond = 0;
};

// The frames logged after the moment.
std::vector<double> framesAfter(const std::filesystem::path& log, double since) {
    std::ifstream file(log);
    std::vector<double> frames;
    std::string what;
    double at = 0;
    while (file >> what >> at)
        if (what == "frame" && at > since) frames.push_back(at);
    return frames;
}

CpuShare cpuShareFor(int pid, double seconds, const std::filesystem::path& log) {
    double start = steadyNow();
    double before = cpuSecondsOf(pid);
    double wakeupsBefore = wakeupsOf(pid);
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    double elapsed = steadyNow() - start;
    return {(cpuSecondsOf(pid) - before) / elapsed, static_cast<long>(framesAfter(log, start).size()),
            (wakeupsOf(pid) - wakeupsBefore) / elapsed};
}

// Seconds from just before the key is sent to the first frame after it.
template <class Sender>
double keyToFrame(Sender& sender, const std::string& key, const std::filesystem::path& log) {
    double sent = steadyNow();
    sender.key(key);
    auto deadline = std::chrono::steady_clock::now() + frameTimeout;
    while (std::chrono::steady_clock::now() < deadline) {
        std::vector<double> frames = framesAfter(log, sent);
        if (!frames.empty()) return frames.front() - sent;
        std::this_thread::sleep_for(logPoll);
    }
    return -1;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// A letter and its deletion, again and again, each timed to its frame.
template <class Sender>
void timeKeys(Sender& sender, const std::filesystem::path& log, std::vector<double>& latencies) {
    for (int key = 0; key < timedKeys; ++key) {
        latencies.push_back(keyToFrame(sender, key % 2 == 0 ? "a" : "BackSpace", log));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));  // the next key apart from this frame
    }
}

}  // namespace

int main() {
    if (std::string missing = e2e::missingWindowTools(); !missing.empty()) {
        std::printf("skipped: %s\n", missing.c_str());
        return 0;
    }
    std::vector<double> questionShare, promptShare, questionWakeups, promptWakeups, spinShare, spinFrames, latencies,
        xdotoolLatencies;
    for (int run = 0; run < runs; ++run) {
        e2e::XvfbServer server;
        testing_support::TemporaryFolder folder;
        std::vector<std::pair<std::string, std::string>> jokes(604, {"What do you call a sleeping bull?", "A bulldozer"});
        folder.write("jokes.dat", testing_support::jokeFileText(jokes));
        std::filesystem::path log = folder.path() / "frames.log";
        e2e::GameInWindow game(server.display(), folder.path(), {"--window"}, {{"CHORTLEON_FRAME_LOG", log.string()}});
        if (!game.waitForWindow() || !game.waitForDrawing()) return 1;
        game.type(" ");
        if (!game.waitForAt(14, 39, " or N")) return 1;
        CpuShare question = cpuShareFor(game.pid(), idleSeconds, log);
        questionShare.push_back(question.share);
        questionWakeups.push_back(question.wakeupsPerSecond);
        game.key("n");
        if (!game.waitFor("How many Players")) return 1;
        CpuShare prompt = cpuShareFor(game.pid(), idleSeconds, log);
        promptShare.push_back(prompt.share);
        promptWakeups.push_back(prompt.wakeupsPerSecond);
        game.type("1");
        if (!game.waitFor("Name of Player 1")) return 1;
        bench::XTestKeyboard keyboard(server.display());
        if (!keyboard.usable()) {
            std::printf("the X server has no XTEST extension\n");
            return 1;
        }
        timeKeys(keyboard, log, latencies);
        timeKeys(game, log, xdotoolLatencies);
        game.type("al");
        game.key("Return");
        if (!game.waitFor("Is this question O.K?")) return 1;
        game.type("y");
        if (!game.waitFor("SELECT")) return 1;
        game.type("r");
        CpuShare spin = cpuShareFor(game.pid(), spinSeconds, log);
        spinShare.push_back(spin.share);
        spinFrames.push_back(static_cast<double>(spin.frames) / spinSeconds);
        std::printf("run %d: CPU at the sound question %.2f%% (%.1f wakeups/s), at the players prompt %.2f%% (%.1f wakeups/s, "
                    "%ld frames), while the wheel spins %.2f%% (%ld frames in %.1f s); key to frame median %.2f ms "
                    "(xdotool %.2f ms)\n",
                    run + 1, 100 * questionShare.back(), questionWakeups.back(), 100 * promptShare.back(),
                    promptWakeups.back(), prompt.frames, 100 * spinShare.back(), spin.frames, spinSeconds,
                    1000 * median(std::vector<double>(latencies.end() - timedKeys, latencies.end())),
                    1000 * median(std::vector<double>(xdotoolLatencies.end() - timedKeys, xdotoolLatencies.end())));
    }
    std::printf("median of %d runs, CPU of one core (all threads): sound question %.2f%% (%.1f wakeups/s), players prompt "
                "%.2f%% (%.1f wakeups/s), wheel spinning %.2f%% (%.0f frames a second)\n",
                runs, 100 * median(questionShare), median(questionWakeups), 100 * median(promptShare),
                median(promptWakeups), 100 * median(spinShare), median(spinFrames));
    std::printf("key to frame over %zu keys sent through XTEST: median %.2f ms, slowest %.2f ms\n", latencies.size(),
                1000 * median(latencies), 1000 * *std::max_element(latencies.begin(), latencies.end()));
    std::printf("the same keys with an xdotool process each: median %.2f ms (%.1f times as long)\n",
                1000 * median(xdotoolLatencies), median(xdotoolLatencies) / median(latencies));
}
