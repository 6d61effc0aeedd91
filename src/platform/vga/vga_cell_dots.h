#pragma once
// The dots of a text cell's row: the glyph's eight, and on a card in its
// nine-dot mode a ninth, which repeats the eighth for the line-drawing
// characters 0xC0-0xDF (so their lines join across cells) and is blank for
// every other character.
#include <cstdint>

namespace platform {

enum class CellWidth { EightDots, NineDots };

constexpr int dotsPerCell(CellWidth width) { return width == CellWidth::NineDots ? 9 : 8; }

constexpr bool repeatsEighthDot(std::uint8_t character) { return character >= 0xC0 && character <= 0xDF; }

// The row's dots, the leftmost in bit dotsPerCell(width) - 1.
constexpr std::uint16_t cellRowDots(std::uint8_t glyphRow, std::uint8_t character, CellWidth width) {
    if (width == CellWidth::EightDots) return glyphRow;
    std::uint16_t ninth = repeatsEighthDot(character) ? glyphRow & 1 : 0;
    return static_cast<std::uint16_t>(glyphRow << 1 | ninth);
}

}  // namespace platform
