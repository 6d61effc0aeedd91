/*
 * Copies the characters of the game's screen cells into rows of text, leaving colours behind, and
 * answers questions about them by 1-based position.
 */
#include "support/board_text.h"

namespace testing_support {

BoardText::BoardText() { rows.fill(std::string(platform::screenColumns, ' ')); }

std::string_view BoardText::text(int row, int column, int length) const {
    // A row outside the screen throws from at, and a column more than one past the row's end
    // throws from substr. The view points into this board and must not outlive it.
    return std::string_view(rows.at(row - 1)).substr(column - 1, length);
}

bool BoardText::rowHas(int row, std::string_view wanted) const {
    return rows.at(row - 1).find(wanted) != std::string::npos;
}

std::string BoardText::shown() const {
    std::string lines;
    for (const std::string& row : rows) lines += row + "\n";
    return lines;
}

BoardText boardTextOf(const platform::ScreenCells& cells) {
    BoardText board;
    for (int row = 0; row < platform::screenRows; ++row)
        for (int column = 0; column < platform::screenColumns; ++column)
            board.rows[row][column] = static_cast<char>(cells[row][column].character);
    return board;
}

}  // namespace testing_support
