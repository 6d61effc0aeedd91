// Planted: the window front end reaching into the terminal's console.
#include "platform/terminal/terminal_console.h"
