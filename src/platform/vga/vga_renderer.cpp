/*
 * Turns text cells into pixels by reducing each cell to the Look it would show and comparing that
 * with the Look kept from the frame before. Where the two differ, render draws the glyph and marks
 * the cell in changed_, which holds until the next render. The blink test uses the same reduction,
 * so it agrees with render on what can be seen.
 */
#include "platform/vga/vga_renderer.h"

#include "platform/vga/vga_palette.h"

namespace platform {
namespace {

constexpr std::uint8_t foregroundMask = 0x0F;
// Bit 3 of a background is dropped, so 12 is drawn as 4.
constexpr std::uint8_t backgroundMask = 0x07;

}  // namespace

// width() reads columnDots_, so that member must stay declared before pixels_, whose size depends
// on it.
VgaTextRenderer::VgaTextRenderer(const Cp437Font& font, CellWidth width)
    : glyphs_(font.glyphs), cellWidth_(width), columnDots_(dotsPerCell(width)),
      pixels_(static_cast<std::size_t>(this->width()) * static_cast<std::size_t>(height())) {
    for (std::size_t character = 0; character < glyphs_.size(); ++character)
        dotless_[character] = glyphs_[character] == Glyph{};
}

VgaTextRenderer::Look VgaTextRenderer::lookOf(const Cell& cell, BlinkPhase phase) const {
    auto background = static_cast<std::uint8_t>(cell.background & backgroundMask);
    auto foreground = static_cast<std::uint8_t>(cell.foreground & foregroundMask);
    bool hidden = cell.blink && phase == BlinkPhase::Off;
    // With both colours the same, whatever glyph 0 holds comes out as plain background.
    if (hidden || foreground == background || dotless_[cell.character]) return {0, background, background};
    return {cell.character, foreground, background};
}

bool VgaTextRenderer::render(const ScreenCells& cells, BlinkPhase phase) {
    bool any = false;
    for (int row = 0; row < screenRows; ++row) {
        for (int column = 0; column < screenColumns; ++column) {
            Look look = lookOf(cells[row][column], phase);
            Look& shown = shown_[row][column];
            // A default Look equals a black blank, so without drawnBefore_ the first frame would
            // leave such cells out of changed_.
            bool changed = !drawnBefore_ || look != shown;
            changed_[row][column] = changed;
            if (!changed) continue;
            shown = look;
            drawCell(row, column, look);
            any = true;
        }
    }
    drawnBefore_ = true;
    return any;
}

bool VgaTextRenderer::anyBlinkShows(const ScreenCells& cells) const {
    for (const auto& row : cells)
        for (const Cell& cell : row)
            if (cell.blink && lookOf(cell, BlinkPhase::On) != lookOf(cell, BlinkPhase::Off)) return true;
    return false;
}

void VgaTextRenderer::drawCell(int row, int column, const Look& look) {
    const std::uint32_t ink = xrgbPixel(vgaColour(look.foreground));
    const std::uint32_t paper = xrgbPixel(vgaColour(look.background));
    const Glyph& glyph = glyphs_[look.character];
    const auto rowPixels = static_cast<std::size_t>(width());
    for (int dotRow = 0; dotRow < glyphRows; ++dotRow) {
        std::uint16_t dots = cellRowDots(glyph[dotRow], look.character, cellWidth_);
        // With nine dots a cell, row 1, column 2, dotRow 0 starts at 16 * 720 + 18 = 11538.
        std::size_t at = static_cast<std::size_t>(row * glyphRows + dotRow) * rowPixels +
                         static_cast<std::size_t>(column * columnDots_);
        for (int dot = columnDots_ - 1; dot >= 0; --dot) pixels_[at++] = (dots >> dot) & 1 ? ink : paper;
    }
}

}  // namespace platform
