#pragma once
#include "game/session.h"
#include "game/play_state.h"

namespace game {

constexpr int solveBonus = 200;
constexpr int solveFieldLength = 57;

// The warning, the typed guess and the verdict. Returns the turn menu, or
// the next round's set-up after a right guess.
PlayState solveJoke(Session& session);

// A guess is right when it equals the answer letter for letter, case aside.
bool guessMatches(const std::string& guess, const std::string& answerLine);

}  // namespace game
