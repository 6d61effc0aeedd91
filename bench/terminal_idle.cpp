// Starts the game in tmux at 80x25 and prints, over several runs: the bytes
// it wrote to the terminal for the start-up (up to the players prompt), the
// CPU it used while waiting at its prompts, and the CPU it used while its
// sound card played a long greeting, each as a share of one core.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "e2e/tmux_terminal.h"
#include "support/headless_game.h"

namespace {

constexpr int runs = 5;
constexpr double waitSeconds = 5.0;

// User plus system CPU seconds of a process, from /proc.
double cpuSecondsOf(int pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string field;
    std::vector<std::string> fields;
    while (stat >> field) fields.push_back(field);
    // Too few fields means the process could not be read, and counts as no CPU time.
    if (fields.size() < 15) return 0;
    // User and system time are fields 14 and 15 counted from one, hence indexes 13 and 14. Both
    // are in clock ticks: 250 ticks at 100 a second make 2.5 seconds. Splitting at blanks keeps
    // this numbering only while the program name in the second field has no blank.
    return (std::stod(fields[13]) + std::stod(fields[14])) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Returns a fraction, not a percentage: 0.05 CPU seconds over 5 seconds give 0.01, printed as
// 1.00%. It divides by the measured time because a sleep may last longer than asked.
double cpuShareWhileWaiting(int pid) {
    double before = cpuSecondsOf(pid);
    auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(waitSeconds));
    double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return (cpuSecondsOf(pid) - before) / elapsed;
}

// A canonical 8-bit mono WAV file of the given length: a plain tone.
std::string longGreeting(double seconds) {
    constexpr int rate = 11025;
    auto samples = static_cast<std::uint32_t>(seconds * rate);
    auto put32 = [](std::string& bytes, std::uint32_t value) {
        // WAV numbers are little-endian, so the lowest byte goes first: 11025, or 0x2B11, is
        // written as 11 2B 00 00.
        for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>((value >> shift) & 0xFF);
    };
    std::string bytes = "RIFF";
    // The RIFF size counts what follows it: 4 bytes for "WAVE", 24 for the format chunk, 8 for the
    // data header, then the samples.
    put32(bytes, 36 + samples);
    bytes += "WAVEfmt ";
    put32(bytes, 16);
    // Format 1 (PCM) and one channel, 16 bits each. The explicit length keeps the zero bytes, at
    // which a plain C string would end.
    bytes += std::string("\1\0\1\0", 4);
    put32(bytes, rate);
    // The second rate is bytes per second, equal to the sample rate because a mono 8-bit sample is
    // one byte.
    put32(bytes, rate);
    // One byte per sample frame, then eight bits per sample.
    bytes += std::string("\1\0\x08\0", 4);
    bytes += "data";
    put32(bytes, samples);
    // A period of 25 samples gives 11025 / 25 = 441 Hz. The two levels lie equally far below and
    // above 0x80, the midpoint of unsigned 8-bit sound.
    for (std::uint32_t i = 0; i < samples; ++i) bytes += static_cast<char>(i % 25 < 12 ? 0x60 : 0xA0);
    return bytes;
}

// CPU while the card plays a greeting of several seconds.
double cpuShareWhilePlaying() {
    testing_support::TemporaryFolder folder;
    std::filesystem::create_directory(folder.path() / "wavs");
    // Seven seconds of tone outlast the half second's pause and the five seconds measured below,
    // so the sound does not end inside the measurement.
    folder.write("wavs/hello.wav", longGreeting(waitSeconds + 2));
    e2e::TmuxTerminal terminal(CHORTLEON_BINARY, folder.path(),
                               {{"BLASTER", "A220 I5 D1 T4"}, {"SDL_AUDIODRIVER", "dummy"}});
    if (!terminal.waitForAt(14, 38, "Y or N")) return -1;
    int pid = terminal.programPid();
    terminal.sendKey("y");
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    return cpuShareWhileWaiting(pid);
}

// Takes a copy, so sorting leaves the caller's run order alone. The list must not be empty; with
// five values the result is values[2], the third smallest.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main() {
    std::vector<double> startupBytes, questionShare, playersShare, menuShare;
    for (int run = 0; run < runs; ++run) {
        testing_support::TemporaryFolder folder;
        std::vector<std::pair<std::string, std::string>> jokes(604, {"What do you call a sleeping bull?", "A bulldozer"});
        folder.write("jokes.dat", testing_support::jokeFileText(jokes));
        // The sleep leaves time to attach the output pipe before the game writes, or its first
        // bytes would be missing from the count.
        e2e::TmuxTerminal terminal("sleep 0.5; " CHORTLEON_BINARY, folder.path());
        terminal.pipeOutputTo(folder.path() / "output.bin");
        if (!terminal.waitForAt(14, 38, "Y or N")) return 1;
        // Asked for only once the question shows, when the sleep is over and the game is running.
        int pid = terminal.programPid();
        questionShare.push_back(cpuShareWhileWaiting(pid));
        terminal.sendKey("n");
        if (!terminal.waitFor("How many Players")) return 1;
        // Lets output that follows the prompt's text reach the file before its size is taken.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        startupBytes.push_back(static_cast<double>(std::filesystem::file_size(folder.path() / "output.bin")));
        playersShare.push_back(cpuShareWhileWaiting(pid));
        terminal.type("1");
        if (!terminal.waitFor("Name of Player 1")) return 1;
        terminal.type("al");
        terminal.sendKey("Enter");
        if (!terminal.waitFor("Is this question O.K?")) return 1;
        terminal.type("y");
        if (!terminal.waitFor("SELECT")) return 1;
        menuShare.push_back(cpuShareWhileWaiting(pid));
        std::printf("run %d: start-up %.0f bytes; CPU at the sound question %.2f%%, players prompt %.2f%%, turn menu %.2f%%\n",
                    run + 1, startupBytes.back(), 100 * questionShare.back(), 100 * playersShare.back(),
                    100 * menuShare.back());
    }
    std::vector<double> playingShare;
    // Playing needs a folder with a greeting and the sound question answered with "y", so these
    // runs start their own games.
    for (int run = 0; run < runs; ++run) playingShare.push_back(cpuShareWhilePlaying());
    std::printf("CPU of one core while a sound plays (SDL dummy driver), median of %d runs: %.2f%%\n", runs,
                100 * median(playingShare));
    std::printf("median of %d runs: start-up %.0f bytes to the terminal; CPU of one core while waiting: "
                "sound question %.2f%%, players prompt %.2f%%, turn menu %.2f%%\n",
                runs, median(startupBytes), 100 * median(questionShare), 100 * median(playersShare),
                100 * median(menuShare));
}
