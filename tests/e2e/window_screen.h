#pragma once
// Reading the board back from a grab of the game's window: each 9x16 cell's
// two colours, and its character found by matching its dots against the
// installed code page 437 font.
#include <string>
#include <vector>

#include "e2e/xwd_image.h"
#include "platform/seams/screen_cells.h"
#include "platform/vga/vga_font.h"

namespace e2e {

struct WindowCell {
    std::uint8_t character = ' ';  // code page 437; blank cells read as a space
    platform::Rgb foreground;
    platform::Rgb background;
};

// [row - 1][column - 1], as the game counts.
using WindowCells = std::vector<std::vector<WindowCell>>;

class WindowScreenReader {
public:
    explicit WindowScreenReader(const platform::Cp437Font& font);

    // The cells of the board as the window shows it, placed as the window
    // places it; empty when the grab is too small to hold the board.
    WindowCells read(const RgbImage& grab) const;

private:
    WindowCell readCell(const RgbImage& grab, int left, int top, int scale) const;
    const platform::Cp437Font& font_;
};

// The text of length cells from row and column on, as code page 437 bytes.
std::string windowText(const WindowCells& cells, int row, int column, int length);

// Whether the text is anywhere on the board.
bool windowShows(const WindowCells& cells, const std::string& text);

}  // namespace e2e

namespace e2e {

// Every row of the board as text, non-ASCII bytes as '#', for messages.
std::string windowRows(const WindowCells& cells);

}  // namespace e2e
