#pragma once
#include "game/game_state.h"
#include "game/play_state.h"

namespace game {

// The message box with its title and five option lines.
void drawMenuBox(const GameState& game);

// Draws the menu, marks the player on turn and waits for an action key;
// returns the action's state.
PlayState turnMenu(GameState& game);

// The menu as entered from an accepted joke: its greeting, then the menu.
PlayState turnMenuAfterNewJoke(GameState& game);

// True while the answer holds consonants not yet called.
bool consonantsRemain(const GameState& game);

}  // namespace game
