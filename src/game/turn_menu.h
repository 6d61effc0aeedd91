#pragma once
#include "game/session.h"
#include "game/play_state.h"

namespace game {

// The message box with its title and five option lines.
void drawMenuBox(Session& session);

// Draws the menu, marks the player on turn and waits for an action key;
// returns the action's state.
PlayState turnMenu(Session& session);

// The menu as entered from an accepted joke: its greeting, then the menu.
PlayState turnMenuAfterNewJoke(Session& session);

// True while the answer holds consonants not yet called.
bool consonantsRemain(const GameState& game);

}  // namespace game
