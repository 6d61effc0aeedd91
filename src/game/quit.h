#pragma once
#include "game/game_state.h"
#include "game/play_state.h"

namespace game {

// "Are you sure you want to Quit?": back to the turn menu on "n"; otherwise
// the offer to save, the farewell sound and the end of the program.
PlayState quitGame(GameState& game);

}  // namespace game
