#pragma once
#include "game/game_state.h"

namespace screen {

// Puts the 52 instruction lines into the game state.
void fillInstructionLines(game::GameState& game);

// The instructions, nine lines a page in the message box, a key turning each
// page, six pages in all. Leaves 15 on 1.
void showInstructions(const game::GameState& game);

}  // namespace screen
