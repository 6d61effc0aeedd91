#pragma once
// Keeps the messages that SDL and the sound libraries under it (ALSA's
// "cannot find card", SDL's warning about its disk driver) off the game's
// screen: they go to the standard error stream, which shares the terminal
// that ncurses draws on.
#include <cstdio>

namespace platform {

// Call once, early in main, before any sound is played: standard error then
// leads nowhere, and SDL's log is switched off. Returns where standard error
// went before, for the program's own messages once the terminal is restored
// (standard error itself if it could not be kept).
std::FILE* silenceLibraryDiagnostics();

}  // namespace platform
