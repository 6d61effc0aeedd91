#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

#include "game/game_state.h"

namespace screen {

// Calls pollKey until it returns a key, and returns that key.
std::string waitForKey();

// Calls pollKey until it returns one of the given keys, compared exactly as
// typed, and returns it; every other key is ignored.
std::string waitForKeyAmong(std::initializer_list<std::string_view> accepted);

// Waits for any key, plays the splat sound, and returns the key.
std::string waitForKeyWithSplat(const game::GameState& game);

// "Press any key." in the message box, a wait for any key, then the splat
// sound. Leaves 14 on the background found.
void waitAnyKey(const game::GameState& game);

}  // namespace screen
