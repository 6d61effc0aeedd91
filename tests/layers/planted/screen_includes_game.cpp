// Planted: a game header included from the screen.
#include "game/game_state.h"
