#pragma once
// Which front end the game runs on: the terminal it was started from or a
// window of its own. --terminal asks for the terminal, --window for the
// window; with neither, the terminal when standard input and output are
// terminals, else the window (so a desktop's menu starts the window). A
// window that cannot open falls back to the terminal where there is one.
#include <string>
#include <vector>

namespace platform {

enum class FrontEnd { Terminal, Window };

struct FrontEndWish {
    bool window = false;    // --window
    bool terminal = false;  // --terminal
    bool fourByThree = false;  // --aspect: the window's board at 4:3
};

// The front ends to try, in order; empty when none can run. The window is
// always worth trying (whether it opens is known only by opening it); the
// terminal only when standard input and output are terminals.
std::vector<FrontEnd> frontEndsToTry(FrontEndWish wish, bool streamsAreTerminals);

// The line printed, with status 1, when no front end can run.
inline const std::string noFrontEndLine = "chortleon: needs a terminal on standard input and output";

}  // namespace platform
