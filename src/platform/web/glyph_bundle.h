#pragma once
// The 256 glyphs of the board's code page 437 font as the page gets them:
// read from the console fonts at build time (the page has no gzip reader and
// no font folder), written as 16 bytes a glyph in byte order, and read back
// by the page's renderer.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/vga/vga_font.h"

namespace platform::web {

constexpr std::size_t glyphBundleSize = static_cast<std::size_t>(cp437CharacterCount) * glyphRows;

std::vector<std::uint8_t> glyphBundle(const Cp437Font& font);

// None unless the bytes are a whole bundle.
std::optional<Cp437Font> fontFromGlyphBundle(std::span<const std::uint8_t> bytes);

// The same from a file; none when it cannot be read or is not a bundle.
std::optional<Cp437Font> readGlyphBundle(const std::string& path);

}  // namespace platform::web
