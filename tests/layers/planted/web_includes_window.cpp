// Planted: the web front end reaching into the window's layout.
#include "platform/window/window_layout.h"
