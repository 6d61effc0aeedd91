#pragma once
// The code page 437 font of the window: a glyph for each of the 256 bytes,
// found through the byte's Unicode character in console fonts taken in
// order, each filling what the ones before it lack.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/vga/psf_font.h"
#include "platform/vga/vga_font_files.h"

namespace platform {

constexpr int cp437CharacterCount = 256;

struct Cp437Font {
    std::array<Glyph, cp437CharacterCount> glyphs{};  // blank where no font has the character
    // The place in the list of fonts of the one each glyph came from.
    std::array<std::optional<std::size_t>, cp437CharacterCount> sourceFont{};

    // The bytes no font had a glyph for, in order.
    std::vector<std::uint8_t> uncoveredBytes() const;
};

Cp437Font assembleCp437Font(std::span<const PsfFont> fontsInOrder);

struct VgaFontLoading {
    std::optional<Cp437Font> font;
    std::vector<std::string> fontsRead;  // their paths, in the order sourceFont counts
    std::vector<std::string> unreadable;  // a file that is there but was refused, with the reason
    std::string problem;                  // one line when there is no font at all
};

// Reads every font of the list that is there. With none there, the problem
// names the packages that install them.
VgaFontLoading loadVgaFont(std::span<const FontFile> files = vgaFontFiles);

}  // namespace platform
