/*
 * Plays the game under strace up to the turn menu, spins the wheel for three seconds, stops it,
 * and hands the finished log to wheelStepsInTrace. The spin and stop keys typed here are also the
 * marks by which the trace is cut, so both sides must use the same constants.
 */
#include "wheel_spin.h"

#include <signal.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "e2e/tmux_terminal.h"
#include "tmux_game_steps.h"

namespace bench {
namespace {

constexpr auto spinTime = std::chrono::seconds(3);
constexpr auto settle = std::chrono::milliseconds(300);
constexpr char spinKey = 'r', stopKey = 'x';
const std::string tracedCalls = "read,write,poll,ppoll,nanosleep,clock_nanosleep";

// The first child of a process: the game strace started.
int childOf(int pid) {
    std::ifstream children("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/children");
    int child = -1;
    children >> child;
    return child;
}

bool spinAndStop(e2e::TmuxTerminal& terminal) {
    if (!reachSoundQuestion(terminal) || !answerSoundQuestion(terminal, "n") || !reachTurnMenu(terminal)) return false;
    std::this_thread::sleep_for(settle);
    terminal.type(std::string(1, spinKey));
    std::this_thread::sleep_for(spinTime);
    terminal.type(std::string(1, stopKey));
    // The game must read the stop key before it is ended; without that read in the log there are
    // no figures.
    std::this_thread::sleep_for(settle);
    return true;
}

}  // namespace

std::optional<WheelStepFigures> traceWheelSpin(const Measuring& measuring) {
    testing_support::TemporaryFolder folder;
    writeJokes(folder);
    std::filesystem::path log = folder.path() / "trace.log";
    std::string command = "strace -f -ttt -o " + log.string() + " -e trace=" + tracedCalls + " " CHORTLEON_BINARY;
    e2e::TmuxTerminal terminal(command, folder.path(), measuring.audioEnvironment, terminalType, screenColumns, screenRows);
    if (!spinAndStop(terminal)) return std::nullopt;
    // Ended by a signal, the game restores the terminal and strace ends
    // with it, its log complete.
    int game = childOf(terminal.programPid());
    // The child is 0 when the list is empty and -1 when it cannot be opened. Neither may reach
    // kill, where 0 means the bench's own process group and -1 every process it may signal.
    if (game <= 0) return std::nullopt;
    ::kill(game, SIGTERM);
    if (terminal.waitForExit() < 0) return std::nullopt;
    std::ifstream file(log);
    std::stringstream text;
    text << file.rdbuf();
    return wheelStepsInTrace(text.str(), spinKey, stopKey);
}

}  // namespace bench
