// Starts the game in tmux at 80x25 with game files of 2 GiB that never give
// a line end where one is needed, and prints for each the peak memory of the
// game process (VmHWM) and the seconds until it showed the screen that
// follows the failed or finished read.
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include "e2e/tmux_terminal.h"
#include "support/headless_game.h"

namespace {

constexpr long long twoGiB = 2LL << 30;

struct HostileCase {
    const char* what;
    const char* file;         // nullptr: no hostile file
    std::string opening;      // the bytes at the start of the file
    const char* shownAfter;   // what the game shows once it has read the file
};

// The file holds the opening and then zero bytes (no line end, no quote,
// no digit) up to 2 GiB; it is sparse, so it costs no disk.
void writeHostileFile(const std::filesystem::path& path, const std::string& opening) {
    std::ofstream(path, std::ios::binary) << opening;
    ::truncate(path.c_str(), twoGiB);
}

// The most resident memory the process has had, in MiB.
double peakResidentMiB(int pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return -1;
}

void measure(const HostileCase& c) {
    testing_support::TemporaryFolder folder;
    std::vector<std::pair<std::string, std::string>> jokes(604, {"What do you call a sleeping bull?", "A bulldozer"});
    folder.write("jokes.dat", testing_support::jokeFileText(jokes));
    if (c.file != nullptr) writeHostileFile(folder.path() / c.file, c.opening);
    e2e::TmuxTerminal terminal(CHORTLEON_BINARY, folder.path());
    if (!terminal.waitForAt(14, 38, "Y or N")) return;
    int pid = terminal.programPid();
    auto start = std::chrono::steady_clock::now();
    terminal.sendKey("n");
    if (c.file != nullptr && std::string(c.file) == "jokes.dat") {
        if (!terminal.waitFor("How many Players", std::chrono::minutes(5))) return;
        terminal.type("1");
        if (!terminal.waitFor("Name of Player 1")) return;
        terminal.type("al");
        terminal.sendKey("Enter");
    }
    if (!terminal.waitFor(c.shownAfter, std::chrono::minutes(5))) return;
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%-58s peak RSS %6.1f MiB, %6.2f s to \"%s\"\n", c.what, peakResidentMiB(pid), seconds, c.shownAfter);
}

}  // namespace

int main() {
    const HostileCase cases[] = {
        {"(for comparison) the shipped kind of files, no scores.txt", nullptr, "", "How many Players"},
        {"jokes.dat: a 2 GiB first line without a line end", "jokes.dat", "", "There seems to be a problem"},
        {"scores.txt: a quoted name that never closes (2 GiB)", "scores.txt", " 1 \r\n\"", "How many Players"},
        {"scores.txt: a name of 2 GiB without a line end", "scores.txt", " 1 \r\nAnn", "How many Players"},
        {"scores.txt: a score of 4 followed by 2 GiB of no digits", "scores.txt", " 1 \r\nAnn\r\n 4",
         "Wanna keep the existing names and scores?"},
    };
    for (const HostileCase& c : cases) measure(c);
}
