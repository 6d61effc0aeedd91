#include <initializer_list>

#include "game/prompts.h"
#include "screen/console.h"

namespace game {
namespace {
constexpr int promptBackground = 1;
}

void printPieces(std::initializer_list<ColouredPiece> pieces, bool endLine) {
    for (const ColouredPiece& piece : pieces) {
        screen::setColor(piece.foreground, promptBackground);
        screen::printText(piece.text);
    }
    if (endLine) screen::printText("", screen::lineEnd);
}

void printBlinkingYesOrNo() { printPieces({{30, " Y"}, {15, "es or "}, {30, "N"}, {15, "o "}}); }

void printPressYesOrNo() { printPieces({{7, "Press "}, {14, "Y"}, {7, "es or "}, {14, "N"}, {7, "o"}}); }

}  // namespace game
