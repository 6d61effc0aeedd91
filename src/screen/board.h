#pragma once
// The fixed board and the regions the game redraws.
#include "game/game_state.h"

namespace screen {

// The whole board on a cleared screen: wheel frame, wheel column, joke
// frame, message box, player panel. Leaves 10 on 0.
void drawBoard(const game::GameState& game);
// The 21 wheel labels in their resting colours. Leaves 4 on 7.
void drawWheelColumn(const game::GameState& game);
// The empty joke frame with its CLUE and ANSWER headings. Leaves 15 on 1.
void drawJokeFrame();
// The empty message box. Leaves 15 on 1 for the caller's text.
void clearMessageArea();
// All four player slots: headers, names and scores. Leaves 10 on 0.
void showPlayers(const game::GameState& game);

// Where each player's header, name and score are centred (slots 1-4).
int playerSlotCentre(int slot);

}  // namespace screen
