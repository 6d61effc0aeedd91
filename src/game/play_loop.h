#pragma once
#include "game/game_state.h"
#include "game/play_state.h"

namespace game {

// Runs one state of play and returns the one that follows it.
PlayState runPlayState(GameState& game, PlayState state);

// The single loop that hands play from state to state until the program ends.
[[noreturn]] void playFrom(GameState& game, PlayState first);

}  // namespace game
