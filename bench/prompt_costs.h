#pragma once
// The game in tmux waiting at its prompts and playing a sound: the share of
// one core it uses over a window in each state, and its peak memory.
#include "figure_table.h"
#include "game_folder.h"

namespace bench {

// Sound off: the sound question, the players prompt and the turn menu.
// False when a screen did not come.
bool measureSoundOffPrompts(const Measuring& measuring, FigureTable& cpu, FigureTable& memory);

// Sound on, the game's own sounds: the turn menu once the greeting, the
// splat and the new joke's sound have played.
bool measureMenuAfterSound(const Measuring& measuring, FigureTable& cpu, FigureTable& memory);

// Sound on: a greeting longer than the window, measured while it plays.
bool measureWhileSoundPlays(const Measuring& measuring, FigureTable& cpu);

}  // namespace bench
