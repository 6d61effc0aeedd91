#pragma once
// The text screen drawn as a VGA card draws it: each cell's glyph in its
// foreground on its background, in 8x16 or 9x16 dots, into a frame of
// XRGB8888 pixels of 640x400 or 720x400. Only the cells whose look changed
// since the frame before are drawn again.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/seams/screen_cells.h"
#include "platform/vga/blink_timing.h"
#include "platform/vga/vga_cell_dots.h"
#include "platform/vga/vga_font.h"

namespace platform {

using CellMask = std::array<std::array<bool, screenColumns>, screenRows>;

class VgaTextRenderer {
public:
    VgaTextRenderer(const Cp437Font& font, CellWidth width);

    int width() const { return columnDots_ * screenColumns; }
    int height() const { return glyphRows * screenRows; }
    // Row after row, width() pixels a row.
    const std::vector<std::uint32_t>& pixels() const { return pixels_; }

    // Draws the cells whose look differs from the last frame's (all of them
    // the first time) and says whether there were any. In the Off phase a
    // blinking cell shows only its background.
    bool render(const ScreenCells& cells, BlinkPhase phase);
    // The cells the last render drew.
    const CellMask& changedCells() const { return changed_; }
    // Whether any cell looks different in the two blink phases: one that
    // blinks with a glyph that has a dot in a colour of its own. A blank
    // that blinks looks the same in both.
    bool anyBlinkShows(const ScreenCells& cells) const;

private:
    // What a cell shows: a character in two colours. Cells that show only
    // their background (a glyph without dots, a hidden or an unseen
    // foreground) look alike whatever their character, so a blinking blank
    // is never drawn again.
    struct Look {
        std::uint8_t character = 0;
        std::uint8_t foreground = 0;
        std::uint8_t background = 0;
        bool operator==(const Look&) const = default;
    };
    Look lookOf(const Cell& cell, BlinkPhase phase) const;
    void drawCell(int row, int column, const Look& look);

    std::array<Glyph, cp437CharacterCount> glyphs_;
    std::array<bool, cp437CharacterCount> dotless_{};
    CellWidth cellWidth_;
    int columnDots_;
    std::vector<std::uint32_t> pixels_;
    std::array<std::array<Look, screenColumns>, screenRows> shown_{};
    CellMask changed_{};
    bool drawnBefore_ = false;
};

}  // namespace platform
