#pragma once
// The waits for a key that several questions share, and the pieces of
// text they print.
#include <initializer_list>
#include <string>

#include "game/session.h"

namespace game {

// Waits for any key, plays the splat sound, and returns the key.
std::string waitForKeyWithSplat(Session& session);

// "Press any key." in the message box, a wait for any key, then the splat
// sound. Leaves 14 on the background found.
void waitAnyKey(Session& session);

// The instructions, nine lines a page in the message box, a key (and its
// splat) turning each page, six pages in all. Leaves 15 on 1.
void showInstructions(Session& session);

// " Yes or No " with a blinking yellow Y and N, on blue, then a line end.
void printBlinkingYesOrNo(screen::Console& console);

// "Press Yes or No" with a yellow Y and N, on blue, then a line end.
void printPressYesOrNo(screen::Console& console);

// Prints the pieces in turn, each in its foreground, all on blue.
struct ColouredPiece {
    int foreground;
    const char* text;
};
void printPieces(screen::Console& console, std::initializer_list<ColouredPiece> pieces, bool endLine = true);

}  // namespace game
