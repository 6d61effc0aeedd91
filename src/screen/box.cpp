#include "screen/box.h"

#include <string>

#include "screen/console.h"
#include "screen/cp437_glyphs.h"

namespace screen {
namespace {

struct FrameCharacters {
    char topLeft, topRight, bottomLeft, bottomRight, horizontal, vertical;
};

FrameCharacters frameCharacters(FrameStyle style) {
    if (style == FrameStyle::Double)
        return {doubleTopLeft, doubleTopRight, doubleBottomLeft, doubleBottomRight, doubleHorizontal, doubleVertical};
    return {singleTopLeft, singleTopRight, singleBottomLeft, singleBottomRight, singleHorizontal, singleVertical};
}

std::string repeated(char character, int count) { return std::string(count > 0 ? count : 0, character); }

void printEdgeRow(char leftCorner, char fill, char rightCorner, int innerWidth) {
    printText(" ");
    printText(std::string(1, leftCorner));
    printText(repeated(fill, innerWidth));
    printText(std::string(1, rightCorner));
    printText(" ", lineEnd);
}

}  // namespace

void drawBox(int row, int height, int column, int width, int foreground, int background, FrameStyle style) {
    FrameCharacters frame = frameCharacters(style);
    int innerWidth = width - 2;
    setColor(foreground, background);
    moveCursor(row, column);
    printEdgeRow(frame.topLeft, frame.horizontal, frame.topRight, innerWidth);
    int middleRows = height - 2 > 0 ? height - 2 : 0;
    for (int offset = 1; offset <= middleRows; ++offset) {
        moveCursor(row + offset, column);
        printText(" ");
        printText(std::string(1, frame.vertical));
        printText(repeated(' ', innerWidth));
        printText(std::string(1, frame.vertical));
        printText(" ", lineEnd);
    }
    moveCursor(row + middleRows + 1, column);
    printEdgeRow(frame.bottomLeft, frame.horizontal, frame.bottomRight, innerWidth);
}

}  // namespace screen
