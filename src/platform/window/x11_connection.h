#pragma once
// What the window needs of the X library SDL loads, where SDL does not say:
// how a lost connection ends the game, and the size the window really has.
#include <cstdio>
#include <optional>

#include "platform/system/sdl_library.h"
#include "platform/window/window_layout.h"

namespace platform {

// A window whose X connection is lost (the server gone, or the window
// killed, as `xdotool windowkill` does) cannot go on: Xlib's own handler
// would end the program with status 1 and a message on the standard error
// that leads nowhere. From now on such a loss prints the line on the stream
// and ends the program at once with the status, saving nothing. Does
// nothing when SDL has not loaded the X library.
void endOnLostDisplay(std::FILE* errors, const char* line, int status);

// The size of the window on the X server. Without a window manager a full
// screen asked for is never granted, while SDL takes the window to be as
// large as the screen. None when the window is not on X.
std::optional<PixelSize> sizeOnXServer(const SdlVideoFunctions& sdl, SDL_Window* window);

}  // namespace platform
