/*
 * Draws a framed box from top to bottom through Console, which holds the colours and the cursor
 * between calls. Each row prints its margins, frame and inside from left to right and then ends
 * the line, which sends the cursor to column 1, so drawBox places it anew for every row.
 */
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

// A box width below 2 makes the count negative, which std::string would take as a huge length.
std::string repeated(char character, int count) { return std::string(count > 0 ? count : 0, character); }

void printEdgeRow(Console& console, char leftCorner, char fill, char rightCorner, int innerWidth) {
    console.printText(" ");
    console.printText(std::string(1, leftCorner));
    console.printText(repeated(fill, innerWidth));
    console.printText(std::string(1, rightCorner));
    // Ending a line on row 24 or lower scrolls the screen, so a box has to end by row 23 to stay
    // in place.
    console.printText(" ", lineEnd);
}

}  // namespace

void drawBox(Console& console, int row, int height, int column, int width, int foreground, int background, FrameStyle style) {
    FrameCharacters frame = frameCharacters(style);
    int innerWidth = width - 2;
    console.setColor(foreground, background);
    console.moveCursor(row, column);
    printEdgeRow(console, frame.topLeft, frame.horizontal, frame.topRight, innerWidth);
    // Height 11 gives 9 middle rows; a height below 2 gives none, and the two edge rows are still
    // drawn.
    int middleRows = height - 2 > 0 ? height - 2 : 0;
    for (int offset = 1; offset <= middleRows; ++offset) {
        console.moveCursor(row + offset, column);
        console.printText(" ");
        console.printText(std::string(1, frame.vertical));
        console.printText(repeated(' ', innerWidth));
        console.printText(std::string(1, frame.vertical));
        console.printText(" ", lineEnd);
    }
    console.moveCursor(row + middleRows + 1, column);
    printEdgeRow(console, frame.bottomLeft, frame.horizontal, frame.bottomRight, innerWidth);
}

}  // namespace screen
