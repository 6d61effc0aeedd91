#pragma once
// Pieces of text that several questions of the game share.

#include <initializer_list>

namespace game {

// " Yes or No " with a blinking yellow Y and N, on blue, then a line end.
void printBlinkingYesOrNo();

// "Press Yes or No" with a yellow Y and N, on blue, then a line end.
void printPressYesOrNo();

// Prints the pieces in turn, each in its foreground, all on blue.
struct ColouredPiece {
    int foreground;
    const char* text;
};
void printPieces(std::initializer_list<ColouredPiece> pieces, bool endLine = true);

}  // namespace game
