/*
 * Compares a captured screen with what the board should show, in text and in DOS colours. Callers
 * count rows and columns from 1 and the cells are stored from 0, so each access subtracts one;
 * at() throws when the capture is smaller than the place asked for.
 */
#include "e2e/shown_board.h"

#include <gtest/gtest.h>

#include "game/game_state.h"
#include "game/wheel.h"

namespace e2e {
namespace {

// DOS colours as the terminal's ANSI palette numbers.
constexpr int ansiOf[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};

constexpr int boardRows = 25;
constexpr int boardColumns = 80;

}  // namespace

std::string shownText(const ShownScreen& screen, int row, int column, int length) {
    std::string text;
    for (int offset = 0; offset < length; ++offset) text += utf8(screen.at(row - 1).at(column - 1 + offset).glyph);
    return text;
}

void expectColours(const ShownScreen& screen, int row, int column, int dosForeground, int dosBackground) {
    const ShownCell& cell = screen.at(row - 1).at(column - 1);
    // The two palettes swap red and blue: DOS 1, blue, is looked for as ANSI 4, and DOS 14,
    // yellow, as 11.
    EXPECT_EQ(cell.foreground, ansiOf[dosForeground]) << "row " << row << " column " << column;
    EXPECT_EQ(cell.background, ansiOf[dosBackground]) << "row " << row << " column " << column;
}

std::string shownRows(TmuxTerminal& terminal, const std::string& rowEnd) {
    std::string shown;
    for (int row = 1; row <= boardRows; ++row) shown += terminal.rowText(row) + rowEnd;
    return shown;
}

void expectBoardWhole(const ShownScreen& board, bool doubleFrames) {
    std::string shown;
    for (int row = 1; row <= boardRows; ++row) shown += shownText(board, row, 1, boardColumns) + "\n";
    // The trace adds the whole screen to every failure below it in this function.
    SCOPED_TRACE("the screen:\n" + shown);
    // The expected labels come from the game's own code, filled into a fresh state, so they follow
    // any change there. Segments count from 1 and the frame's top line takes row 1, hence segment
    // + 1.
    game::GameState labels = game::newGameState();
    game::fillWheelLabels(labels);
    EXPECT_EQ(shownText(board, 1, 1, 15), " ┌───────────┐ ");
    for (int segment = 1; segment <= game::wheelSegmentCount; ++segment)
        EXPECT_EQ(shownText(board, segment + 1, 3, 11), labels.wheelLabels[segment]) << "wheel row " << segment + 1;
    EXPECT_EQ(shownText(board, 23, 1, 15), " └───────────┘ ");
    EXPECT_EQ(shownText(board, 1, 18, 1) + shownText(board, 1, 79, 1), doubleFrames ? "╔╗" : "┌┐");
    EXPECT_EQ(shownText(board, 7, 18, 1) + shownText(board, 7, 79, 1), doubleFrames ? "╚╝" : "└┘");
    EXPECT_EQ(shownText(board, 13, 18, 1) + shownText(board, 23, 79, 1), doubleFrames ? "╔╝" : "┌┘");
    EXPECT_EQ(shownText(board, 9, 21, 8), "PLAYER 1");
    EXPECT_EQ(shownText(board, 24, 24, 34), "*   *   *  THE CHORTLEON *   *   *");
    EXPECT_EQ(shownText(board, 25, 3, 14), "Chortleon 1.0:");
}

}  // namespace e2e
