#pragma once
// The IBM PC character set (code page 437): every byte the game draws has a
// visible glyph, the control bytes 1-31 and 127 included, so the screen never
// sends a control code to the terminal.
#include <cstdint>
#include <optional>

namespace platform {

// The Unicode glyph of a code page 437 byte; 0 shows as a blank.
char32_t cp437ToUnicode(std::uint8_t character);

// The byte that shows as this glyph, for the characters a player can type:
// printable ASCII (32-126) and the upper half (128-255).
std::optional<std::uint8_t> unicodeToCp437(char32_t glyph);

// A printable ASCII look-alike for terminals that cannot show Unicode.
char asciiFallback(std::uint8_t character);

// The pieces of a terminal's line-drawing set. Double and mixed frame
// characters map to their single-line counterparts.
enum class LineDrawingPiece {
    UpperLeftCorner,
    UpperRightCorner,
    LowerLeftCorner,
    LowerRightCorner,
    HorizontalLine,
    VerticalLine,
    TeePointingRight,  // ├, open to the right
    TeePointingLeft,   // ┤
    TeePointingUp,     // ┴
    TeePointingDown,   // ┬
    Cross,
    Shade,             // ░ ▒ ▓
    SolidBlock,        // █
};

// The line-drawing piece for a frame or shade character, none for the rest.
std::optional<LineDrawingPiece> lineDrawingPiece(std::uint8_t character);

}  // namespace platform
