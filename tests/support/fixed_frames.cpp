/*
 * Lists the pieces of text that should stand unchanged on the board and reports those that a given
 * BoardText shows differently. The list is built once, on first use, from the game's own wheel
 * labels, banner and notice and from frame positions kept here. Each piece is a run of characters
 * on one row at a 1-based column, so an upright frame side becomes one piece per row. Only
 * characters are compared.
 */
#include "support/fixed_frames.h"

#include "game/game_state.h"
#include "game/start_up.h"
#include "game/wheel.h"
#include "screen/cp437_glyphs.h"

namespace testing_support {
namespace {

struct FixedPiece {
    int row;
    int column;
    std::string text;
};

constexpr int wheelFrameColumn = 2, wheelInnerWidth = 11, wheelFrameBottomRow = 23;
// The inner width is what lies between the side columns, 79 - 18 - 1 = 60, so a full frame line
// covers 62 columns.
constexpr int frameLeftColumn = 18, frameRightColumn = 79, frameInnerWidth = 60;
constexpr int jokeFrameTopRow = 1, separatorRow = 4, jokeFrameBottomRow = 7;
constexpr int messageTopRow = 13, messageBottomRow = 23;
constexpr int panelHeaderRow = 9, panelColumn = 17;
constexpr int titleRow = 24, titleColumn = 24, noticeRow = 25, noticeColumn = 3;

std::string edge(char left, char fill, int innerWidth, char right) {
    return left + std::string(innerWidth, fill) + right;
}

// A frame line with a heading printed over it, as drawJokeFrame leaves it.
std::string withHeading(std::string line, int lineColumn, int headingColumn, const std::string& heading) {
    // Screen columns become offsets in the line: CLUE at column 46 of a line starting at 18 goes
    // to offset 28. As many characters are replaced as are put in, so the right corner stays in
    // its column.
    return line.replace(headingColumn - lineColumn, heading.size(), heading);
}

void addWheel(std::vector<FixedPiece>& pieces) {
    using namespace screen;
    // A fresh game state is used only to get the labels from the function that fills them for the
    // game. They count from 1, and segment n stands on row n + 1, below the top edge.
    game::GameState labels = game::newGameState();
    game::fillWheelLabels(labels);
    pieces.push_back({1, wheelFrameColumn, edge(singleTopLeft, singleHorizontal, wheelInnerWidth, singleTopRight)});
    for (int segment = 1; segment <= game::wheelSegmentCount; ++segment)
        pieces.push_back({segment + 1, wheelFrameColumn, singleVertical + labels.wheelLabels[segment] + singleVertical});
    pieces.push_back({wheelFrameBottomRow, wheelFrameColumn,
                      edge(singleBottomLeft, singleHorizontal, wheelInnerWidth, singleBottomRight)});
}

// Both rows are included. Only the side columns are listed, because what is printed between them
// changes during play.
void addSides(std::vector<FixedPiece>& pieces, int firstRow, int lastRow) {
    for (int row = firstRow; row <= lastRow; ++row) {
        pieces.push_back({row, frameLeftColumn, std::string(1, screen::doubleVertical)});
        pieces.push_back({row, frameRightColumn, std::string(1, screen::doubleVertical)});
    }
}

void addJokeFrame(std::vector<FixedPiece>& pieces) {
    using namespace screen;
    std::string top = edge(doubleTopLeft, doubleHorizontal, frameInnerWidth, doubleTopRight);
    std::string separator = edge(separatorLeftEnd, singleHorizontal, frameInnerWidth, separatorRightEnd);
    pieces.push_back({jokeFrameTopRow, frameLeftColumn, withHeading(top, frameLeftColumn, 46, "CLUE")});
    pieces.push_back({separatorRow, frameLeftColumn, withHeading(separator, frameLeftColumn, 45, "ANSWER")});
    pieces.push_back({jokeFrameBottomRow, frameLeftColumn,
                      edge(doubleBottomLeft, doubleHorizontal, frameInnerWidth, doubleBottomRight)});
    // The separator row has end pieces of its own, so the sides are added in two runs, rows 2 to 3
    // and rows 5 to 6.
    addSides(pieces, jokeFrameTopRow + 1, separatorRow - 1);
    addSides(pieces, separatorRow + 1, jokeFrameBottomRow - 1);
}

// The message box's bottom line carries the letter strip and the
// instructions' "Press any key"; only its corners are fixed.
void addMessageBox(std::vector<FixedPiece>& pieces) {
    using namespace screen;
    pieces.push_back({messageTopRow, frameLeftColumn, edge(doubleTopLeft, doubleHorizontal, frameInnerWidth, doubleTopRight)});
    addSides(pieces, messageTopRow + 1, messageBottomRow - 1);
    pieces.push_back({messageBottomRow, frameLeftColumn, std::string(1, doubleBottomLeft)});
    pieces.push_back({messageBottomRow, frameRightColumn, std::string(1, doubleBottomRight)});
}

const std::vector<FixedPiece>& fixedPieces() {
    // The static is filled on the first call and shared by later ones, so callers can check many
    // boards without building the labels and frames again.
    static const std::vector<FixedPiece> pieces = [] {
        std::vector<FixedPiece> all;
        addWheel(all);
        addJokeFrame(all);
        addMessageBox(all);
        // The header is 64 characters long and fills columns 17 to 80, up to the right edge of the
        // screen.
        all.push_back({panelHeaderRow, panelColumn,
                       "    PLAYER 1        PLAYER 2        PLAYER 3        PLAYER 4    "});
        all.push_back({titleRow, titleColumn, game::titleBanner});
        all.push_back({noticeRow, noticeColumn, game::boardNotice});
        return all;
    }();
    return pieces;
}

}  // namespace

std::vector<std::string> misplacedFramePieces(const BoardText& board) {
    std::vector<std::string> misplaced;
    for (const FixedPiece& piece : fixedPieces()) {
        // text cuts at the row's end, and a shortened view would compare as different and be
        // reported, not skipped.
        std::string_view shown = board.text(piece.row, piece.column, static_cast<int>(piece.text.size()));
        if (shown == piece.text) continue;
        misplaced.push_back("row " + std::to_string(piece.row) + " column " + std::to_string(piece.column) +
                            " shows \"" + std::string(shown) + "\"");
    }
    return misplaced;
}

}  // namespace testing_support
