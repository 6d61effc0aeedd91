#pragma once
#include "game/session.h"
#include "game/play_state.h"

namespace game {

constexpr int vowelPrice = 500;

// The vowel purchase: the price question, the payment, the vowel and its
// count. Returns the turn menu, or the wheel when the purchase is declined.
PlayState buyVowel(Session& session);

}  // namespace game
