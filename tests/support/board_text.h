#pragma once
// The screen as text: 25 rows of 80 code page 437 characters, read from the
// game's own cells or back from a terminal, for code that judges what the
// game shows.
#include <array>
#include <string>
#include <string_view>

#include "platform/seams/screen_cells.h"

namespace testing_support {

struct BoardText {
    BoardText();  // all blank

    // 1-based like the game; cut short at the row's end.
    std::string_view text(int row, int column, int length) const;
    char at(int row, int column) const { return rows.at(row - 1).at(column - 1); }
    bool rowHas(int row, std::string_view wanted) const;
    // The whole screen, one line a row, for reports.
    std::string shown() const;

    std::array<std::string, platform::screenRows> rows;  // rows[row - 1]
};

BoardText boardTextOf(const platform::ScreenCells& cells);

}  // namespace testing_support
