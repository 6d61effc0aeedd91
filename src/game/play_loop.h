#pragma once
#include "game/session.h"
#include "game/play_state.h"

namespace game {

// Runs one state of play and returns the one that follows it.
PlayState runPlayState(Session& session, PlayState state);

// The single loop that hands play from state to state until the program ends.
[[noreturn]] void playFrom(Session& session, PlayState first);

}  // namespace game
