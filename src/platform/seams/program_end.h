#pragma once
// The end of the program, thrown from wherever it is decided and caught by
// main, which gives the terminal back, prints what is to be read after the
// game and exits with the status. Tests catch it the same way. Only the
// signal handlers leave the process without it.
#include <string>

namespace platform {

struct ProgramEnd {
    int status = 0;
    // Printed on standard output once the terminal is restored.
    std::string farewell;
    // One line for standard error, printed last so that it stays readable
    // under the shell's prompt.
    std::string report;
    // The game's own ways out come right after a sound, which is heard to its
    // end first; an interruption (Ctrl-C, a hang-up) leaves at once.
    bool letSoundFinish = true;
};

}  // namespace platform
