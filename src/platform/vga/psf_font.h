#pragma once
// Linux console fonts in the PC Screen Font formats, PSF1 and PSF2, with the
// Unicode table that says which characters each glyph shows. Only fonts of
// 8-dot, 16-row glyphs (a VGA text cell) are taken; any other is refused
// with the reason, as is any file whose sizes do not add up.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {

constexpr int glyphDots = 8;
constexpr int glyphRows = 16;

// One glyph: a byte a row, top row first, the leftmost dot in the top bit.
using Glyph = std::array<std::uint8_t, glyphRows>;

struct PsfFont {
    std::vector<Glyph> glyphs;
    // The glyph of each code point the Unicode table names; where a table
    // names a code point twice, its first glyph.
    std::unordered_map<char32_t, std::size_t> glyphIndexOf;

    // The code point each glyph's table entry lists first: the character
    // the glyph was drawn for. The ones after it may be stand-ins, as a
    // font with single-line frames lists the double-line ones on them.
    std::unordered_map<std::size_t, char32_t> firstCodePointOf;

    // The glyph that shows this code point, none when the font lacks it.
    const Glyph* glyphFor(char32_t codePoint) const;
    // The same, only when the glyph was drawn for this code point.
    const Glyph* ownGlyphFor(char32_t codePoint) const;
};

struct PsfReading {
    std::optional<PsfFont> font;
    std::string problem;  // why there is no font, one line
};

// A font from the bytes of an uncompressed PSF file.
PsfReading parsePsf(std::span<const std::uint8_t> bytes);

// A font from a PSF file, gzip-compressed (as Debian ships them) or not.
// A problem names the file.
PsfReading readPsfFile(const std::string& path);

}  // namespace platform
