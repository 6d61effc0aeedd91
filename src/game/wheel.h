#pragma once
#include "game/session.h"
#include "game/play_state.h"

namespace game {

enum class WheelResult { Amount, DoubleUp, MissATurn, Bankrupt, LoseHalf, GetHalf, Choice };

struct WheelSegment {
    const char* label;  // as the wheel column shows it, 11 characters
    WheelResult result;
    std::int16_t amount;  // dollars, for Amount segments
};

// The segment's label and result, segments numbered 1-21 in wheel order.
WheelSegment wheelSegment(int segment);

// Puts the 21 segment labels into the game state.
void fillWheelLabels(GameState& game);

// Runs the highlight until a key stops it and carries out the segment's
// result; returns the state that follows.
PlayState spinWheel(Session& session);

// The letter strip along the message box's bottom edge, in 14 on 1.
void showLetterStrip(Session& session, bool endLine = true);

// Moves half of every other player's score to the player on turn and
// returns the half taken last (0 when there is no other player).
std::int16_t takeHalfOfOthers(GameState& game);

}  // namespace game
