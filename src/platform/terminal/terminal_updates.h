#pragma once
// How the terminal library is made to send each screen update whole.
#include <curses.h>

namespace platform {

// Until a screen has once been left with endwin and taken up again, the
// terminal library takes its user for a low-level terminfo program and
// sends its output after every cursor move, so a frame would reach the
// terminal in pieces (and could show half drawn). Leaving and resuming once,
// before anything is drawn, has it send each update in one write, as far as
// its output buffer (about a screenful) reaches.
inline void sendEachUpdateInOneWrite() {
    endwin();
    doupdate();
}

}  // namespace platform
