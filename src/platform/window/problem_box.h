#pragma once
// Why the window could not open, in a message box of SDL's own, for a game
// started from a desktop's menu, whose standard error no one reads. SDL's
// simple message box draws with the display's core fonts: it needs none of
// the console fonts the window draws with.
#include <string>

#include "platform/system/sdl_library_name.h"

namespace platform {

// Shows the problem and waits until the player closes the box. Does nothing
// when SDL cannot be loaded or there is no display to show it on.
void showProblemBox(const std::string& problem, const std::string& library = sdlLibraryName);

}  // namespace platform
