#pragma once
#include "game/game_state.h"
#include "game/play_state.h"

namespace game {

enum class WheelResult { Amount, DoubleUp, MissATurn, Bankrupt, LoseHalf, GetHalf, Choice };

struct WheelSegment {
    WheelResult result;
    std::int16_t amount;  // dollars, for Amount segments
};

// The segment's result, segments numbered 1-21 in wheel order.
WheelSegment wheelSegment(int segment);

// Runs the highlight until a key stops it and carries out the segment's
// result; returns the state that follows.
PlayState spinWheel(GameState& game);

// The letter strip along the message box's bottom edge, in 14 on 1.
void showLetterStrip(const GameState& game, bool endLine = true);

// Moves half of every other player's score to the player on turn and
// returns the half taken last (0 when there is no other player).
std::int16_t takeHalfOfOthers(GameState& game);

}  // namespace game
