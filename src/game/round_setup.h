#pragma once
#include "game/session.h"
#include "game/play_state.h"

namespace game {

// Draws a joke, shows it and asks whether it will do. Returns the next
// state: the turn menu, the round set-up again, or the joke-file error.
PlayState startRound(Session& session);

// The screen for a missing or short joke file; ends the program on a key.
[[noreturn]] void showJokeFileError(Session& session);

// The distributor line of the joke-file error screen.
inline const std::string jokeFileHelpLine = "No-one! Chortleon is free: fetch a fresh copy from its source.";

}  // namespace game
