#pragma once
// A window whose X connection is lost (the server gone, or the window
// killed, as `xdotool windowkill` does) cannot go on: Xlib's own handler
// would end the program with status 1 and a message on the standard error
// that leads nowhere. Instead the game ends as on a hang-up.
#include <cstdio>

namespace platform {

// From now on, a lost connection of the X library SDL has loaded prints the
// line on the stream and ends the program at once with the status, saving
// nothing. Does nothing when SDL has not loaded the X library.
void endOnLostDisplay(std::FILE* errors, const char* line, int status);

}  // namespace platform
