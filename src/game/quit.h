#pragma once
#include "game/session.h"
#include "game/play_state.h"

namespace game {

// "Are you sure you want to Quit?": back to the turn menu on "n"; otherwise
// the offer to save, the farewell sound and the end of the program: with
// status 0, or 1 and a line on standard error when the save failed.
PlayState quitGame(Session& session);

}  // namespace game
