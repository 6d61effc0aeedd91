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

constexpr int jokeFrameRow = 1, jokeFrameHeight = 7, jokeFrameColumn = 17, jokeFrameWidth = 62;
constexpr int messageBoxRow = 13, messageBoxHeight = 11, messageBoxColumn = 17, messageBoxWidth = 62;
constexpr int panelColumn = 17, panelWidth = 64;
constexpr int headerRow = 9, nameRow = 10, scoreRow = 11;
constexpr int separatorRow = 4, separatorColumn = 18, separatorInnerWidth = 60;

void blankPanelRow(int row) {
    moveCursor(row, panelColumn);
    for (int count = 0; count < panelWidth; ++count) printText(" ");
    printText("", lineEnd);
}

}  // namespace

int playerSlotCentre(int slot) { return 9 + 16 * slot; }

void drawBoard(const game::GameState& game) {
    drawBox(1, 23, 1, 13, frameYellow, boardBlue, FrameStyle::Single);
    drawWheelColumn(game);
    drawJokeFrame();
    clearMessageArea();
    showPlayers(game);
}

void drawWheelColumn(const game::GameState& game) {
    for (int segment = 1; segment <= game::wheelSegmentCount; ++segment) {
        setColor(4, segment % 2 == 1 ? 7 : 11);
        moveCursor(segment + 1, 3);
        printText(game.wheelLabels[segment], lineEnd);
    }
}

void drawJokeFrame() {
    drawBox(jokeFrameRow, jokeFrameHeight, jokeFrameColumn, jokeFrameWidth, frameYellow, boardBlue, FrameStyle::Double);
    moveCursor(1, 46);
    setColor(headingWhite);
    printText("CLUE", lineEnd);
    moveCursor(separatorRow, separatorColumn);
    setColor(frameYellow);
    printText(std::string(1, separatorLeftEnd) + std::string(separatorInnerWidth, singleHorizontal) +
                  std::string(1, separatorRightEnd),
              lineEnd);
    moveCursor(separatorRow, 45);
    setColor(headingWhite);
    printText("ANSWER", lineEnd);
}

void clearMessageArea() {
    drawBox(messageBoxRow, messageBoxHeight, messageBoxColumn, messageBoxWidth, frameYellow, boardBlue,
            FrameStyle::Double);
    setColor(headingWhite, boardBlue);
}

void showPlayers(const game::GameState& game) {
    setColor(frameYellow, 0);
    moveCursor(headerRow, panelColumn);
    printText("    PLAYER 1        PLAYER 2");
    printText("        PLAYER 3        PLAYER 4    ", lineEnd);
    setColor(panelGreen, 0);
    blankPanelRow(nameRow);
    for (int slot = 1; slot <= game::maxPlayers; ++slot) {
        const std::string& name = game.players.playerNames[slot];
        moveCursor(nameRow, base::centredStart(playerSlotCentre(slot), static_cast<int>(name.size())));
        printText(name, lineEnd);
    }
    blankPanelRow(scoreRow);
    for (int slot = 1; slot <= game::maxPlayers; ++slot) {
        std::string amount = "$" + numberText(game.players.playerScores[slot]).substr(1);
        moveCursor(scoreRow, base::centredStart(playerSlotCentre(slot), static_cast<int>(amount.size())));
        printText(amount);
    }
}

}  // namespace screen
