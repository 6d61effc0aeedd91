// Planted: a game header reached by a relative path from the screen.
#include "../../../src/game/game_state.h"
