#pragma once
#include "base/version.h"
#include "game/session.h"
#include "game/play_state.h"

namespace game {

inline const std::string titleBanner = "*   *   *  THE CHORTLEON *   *   *";
inline const std::string soundQuestion = "Do you have a Soundblaster Card installed?";
// The line typed out along the bottom of the board at start-up: 75 characters.
inline const std::string boardNotice =
    "Chortleon " CHORTLEON_SHOWN_VERSION ": spin the wheel, call consonants, buy vowels, solve the joke!";

// The program's entry: the start screens, the board, the players, and then
// play until the program ends.
[[noreturn]] void runStartUp(Session& session);

// The start screens up to the first round; returns the state play begins in.
PlayState startUpToFirstRound(Session& session);

// Asks for the number of players and their names.
void setUpPlayers(Session& session);

// Player 1 starts a new game with the first round.
PlayState startNewGame(Session& session);

}  // namespace game
