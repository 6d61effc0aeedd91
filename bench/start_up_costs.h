#pragma once
// The game on the bench's own pseudo-terminal, sound off: the time from
// exec to its first byte, the CPU of its start-up animation, the bytes up to
// the players prompt, and the time from a key to its echo.
#include "figure_table.h"

namespace bench {

struct StartUpRows {
    FigureTable& cpu;      // % of one core
    FigureTable& seconds;  // durations
    FigureTable& counts;   // bytes
};

// One start; false when the game did not draw or went on drawing.
bool measureStartUp(StartUpRows rows);

// The keys typed into the first player's name field, a letter and a
// backspace in turn so that every key is echoed, half of them after a
// short wait and half after a long one; seconds in rows.seconds.
bool measureKeyEchoes(StartUpRows rows, int keys);

}  // namespace bench
