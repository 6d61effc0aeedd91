#pragma once
// The end of the program, thrown from wherever it is decided and caught by
// main, which gives the terminal back, prints what is to be read after the
// game and exits with the status. Tests catch it the same way. Only the
// signal handlers leave the process without it.
#include <string>
#include <utility>

namespace platform {

// An end by signal N is reported with status 128 + N, as the shell reports it.
constexpr int signalExitBase = 128;

struct ProgramEnd {
    explicit ProgramEnd(int endStatus, std::string farewellLine = {}, std::string reportLine = {}, bool finishSound = true)
        : status(endStatus), farewell(std::move(farewellLine)), report(std::move(reportLine)), letSoundFinish(finishSound) {}

    int status;
    // Printed on standard output once the terminal is restored.
    std::string farewell;
    // One line for standard error, printed last so that it stays readable
    // under the shell's prompt.
    std::string report;
    // The game's own ways out come right after a sound, which is heard to its
    // end first; an interruption (Ctrl-C, a hang-up) leaves at once.
    bool letSoundFinish;
};

}  // namespace platform
