#pragma once
// The fixed board and the regions the game redraws, drawn from what the
// caller hands in.
#include <cstdint>
#include <span>
#include <string>

#include "screen/console.h"

namespace screen {

inline constexpr int playerSlots = 4;
inline constexpr int wheelSegments = 21;

// Tables numbered from 1 as the game counts them; element 0 is unused.
struct PlayerPanel {
    std::span<const std::string, playerSlots + 1> names;
    std::span<const std::int16_t, playerSlots + 1> scores;
};
using WheelLabels = std::span<const std::string, wheelSegments + 1>;

// The whole board on a cleared screen: wheel frame, wheel column, joke
// frame, message box, player panel. Leaves 10 on 0.
void drawBoard(Console& console, WheelLabels labels, const PlayerPanel& players);
// The 21 wheel labels in their resting colours. Leaves 4 on 7.
void drawWheelColumn(Console& console, WheelLabels labels);
// The empty joke frame with its CLUE and ANSWER headings. Leaves 15 on 1.
void drawJokeFrame(Console& console);
// The empty message box. Leaves 15 on 1 for the caller's text.
void clearMessageArea(Console& console);
// All four player slots: headers, names and scores. Leaves 10 on 0.
void showPlayers(Console& console, const PlayerPanel& players);

// Where each player's header, name and score are centred (slots 1-4).
int playerSlotCentre(int slot);

}  // namespace screen
