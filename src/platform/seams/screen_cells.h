#pragma once
// The text screen as the game sees it: 25 rows of 80 code page 437 cells.
#include <array>
#include <cstdint>

namespace platform {

constexpr int screenRows = 25;
constexpr int screenColumns = 80;

struct Cell {
    std::uint8_t character = ' ';  // code page 437
    std::uint8_t foreground = 7;   // 0-15
    std::uint8_t background = 0;   // 0-7
    bool blink = false;

    bool operator==(const Cell&) const = default;
};

// cells[row - 1][column - 1] for the 1-based positions the game uses.
using ScreenCells = std::array<std::array<Cell, screenColumns>, screenRows>;

}  // namespace platform
