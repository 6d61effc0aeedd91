#pragma once
// The joke file the game plays with unless the players name another.

namespace game {

inline const char* const jokeFileName = "jokes.dat";

}  // namespace game
