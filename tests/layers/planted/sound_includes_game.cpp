// Planted: a game header included from the sound driver.
#include "game/session.h"
