#pragma once
// The game's own icon on its window, for task bars and Alt+Tab: the pixels
// rendered from packaging/chortleon.svg when the game was built.
#include "platform/system/sdl_library.h"

namespace platform {

void giveWindowItsIcon(const SdlVideoFunctions& sdl, SDL_Window* window);

}  // namespace platform
