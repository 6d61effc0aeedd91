/*
 * Paints the board through Console, whose cursor, colours and cells carry over from one function
 * to the next. Frames go down before what stands on them, because drawBox fills its inside with
 * blanks and would wipe labels or headings already there. drawBoard runs the parts once in that
 * order; the joke frame, message box and player panel can each be redrawn alone, since they set
 * their own colours and positions.
 */
#include "screen/board.h"

#include <string>

#include "base/whole_numbers.h"
#include "screen/box.h"
#include "screen/console.h"
#include "screen/cp437_glyphs.h"

namespace screen {
namespace {

constexpr int boardBlue = 1;
constexpr int frameYellow = 14;
constexpr int headingWhite = 15;
constexpr int panelGreen = 10;

// The separator fits the joke frame's outline: its two ends and 60 lines fill columns 18 to 79, as
// drawBox puts the blank margins in 17 and 80.
constexpr int jokeFrameRow = 1, jokeFrameHeight = 7, jokeFrameColumn = 17, jokeFrameWidth = 62;
constexpr int messageBoxRow = 13, messageBoxHeight = 11, messageBoxColumn = 17, messageBoxWidth = 62;
constexpr int panelColumn = 17, panelWidth = 64;
constexpr int headerRow = 9, nameRow = 10, scoreRow = 11;
constexpr int separatorRow = 4, separatorColumn = 18, separatorInnerWidth = 60;

// Wipes columns 17 to 80 in the colours now set, so nothing of a longer old name or score stays
// beside the new one.
void blankPanelRow(Console& console, int row) {
    console.moveCursor(row, panelColumn);
    for (int count = 0; count < panelWidth; ++count) console.printText(" ");
    console.printText("", lineEnd);
}

}  // namespace

// Slots 1 to 4 give columns 25, 41, 57 and 73.
int playerSlotCentre(int slot) { return 9 + 16 * slot; }

void drawBoard(Console& console, WheelLabels labels, const PlayerPanel& players) {
    drawBox(console, 1, 23, 1, 13, frameYellow, boardBlue, FrameStyle::Single);
    drawWheelColumn(console, labels);
    drawJokeFrame(console);
    clearMessageArea(console);
    showPlayers(console, players);
}

void drawWheelColumn(Console& console, WheelLabels labels) {
    for (int segment = 1; segment <= wheelSegments; ++segment) {
        // setColor keeps three bits of the background, so 11 is stored as 3.
        console.setColor(4, segment % 2 == 1 ? 7 : 11);
        console.moveCursor(segment + 1, 3);
        console.printText(labels[segment], lineEnd);
    }
}

void drawJokeFrame(Console& console) {
    drawBox(console, jokeFrameRow, jokeFrameHeight, jokeFrameColumn, jokeFrameWidth, frameYellow, boardBlue, FrameStyle::Double);
    console.moveCursor(1, 46);
    console.setColor(headingWhite);
    console.printText("CLUE", lineEnd);
    console.moveCursor(separatorRow, separatorColumn);
    console.setColor(frameYellow);
    console.printText(std::string(1, separatorLeftEnd) + std::string(separatorInnerWidth, singleHorizontal) +
                  std::string(1, separatorRightEnd),
              lineEnd);
    console.moveCursor(separatorRow, 45);
    console.setColor(headingWhite);
    console.printText("ANSWER", lineEnd);
}

void clearMessageArea(Console& console) {
    drawBox(console, messageBoxRow, messageBoxHeight, messageBoxColumn, messageBoxWidth, frameYellow, boardBlue,
            FrameStyle::Double);
    console.setColor(headingWhite, boardBlue);
}

void showPlayers(Console& console, const PlayerPanel& players) {
    console.setColor(frameYellow, 0);
    console.moveCursor(headerRow, panelColumn);
    console.printText("    PLAYER 1        PLAYER 2");
    // The two parts are 28 and 36 characters long and fill the row exactly; one more would make
    // printText start this part on the next row.
    console.printText("        PLAYER 3        PLAYER 4    ", lineEnd);
    console.setColor(panelGreen, 0);
    blankPanelRow(console, nameRow);
    for (int slot = 1; slot <= playerSlots; ++slot) {
        const std::string& name = players.names[slot];
        console.moveCursor(nameRow, base::centredStart(playerSlotCentre(slot), static_cast<int>(name.size())));
        console.printText(name, lineEnd);
    }
    blankPanelRow(console, scoreRow);
    for (int slot = 1; slot <= playerSlots; ++slot) {
        // numberText puts a blank before 250; substr drops it, which gives "$250".
        std::string amount = "$" + numberText(players.scores[slot]).substr(1);
        console.moveCursor(scoreRow, base::centredStart(playerSlotCentre(slot), static_cast<int>(amount.size())));
        console.printText(amount);
    }
}

}  // namespace screen
