#pragma once
// Whether the terminal named by TERM, at the size it is given, can hold the
// board at all, asked before the terminal library takes the terminal over.
#include <string>

namespace platform {

// Why the terminal cannot show the board (it cannot place the cursor, as
// TERM=dumb cannot), or empty when it can or when TERM names no terminal
// this system knows (the terminal library reports that itself).
std::string terminalTypeProblem();

// Why the size the terminal library would take from LINES and COLUMNS,
// which it prefers to the terminal's own, is too large to use, or empty.
std::string terminalSizeProblem();

}  // namespace platform
