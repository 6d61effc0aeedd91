#pragma once
#include "game/session.h"
#include "game/play_state.h"

namespace game {

// The consonant call after a spin, from the optional accept-or-roll question
// to the payout. Returns the turn menu.
PlayState pickConsonant(Session& session);

// Uncovers every place of letter still hidden: blanks it in remainingLetters,
// writes it into revealedAnswer, and returns how many places it found.
int uncoverLetter(RoundState& round, char letter);

// Blanks the letter in the letter strip.
void strikeFromStrip(RoundState& round, char letter);

bool isVowel(char upperCaseLetter);

}  // namespace game
