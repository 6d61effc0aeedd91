#pragma once
// Glyphs: each code page 437 byte as the character the terminal shows, in
// Unicode where the locale is UTF-8 and from the terminal's line-drawing set
// and plain look-alikes where it is not.
#include <curses.h>

#include <cstdint>

namespace platform {

class GlyphSet {
public:
    // Needs the terminal started: the line-drawing set comes from it.
    void setUp();
    void draw(int row, int column, std::uint8_t character, attr_t attributes, int pair) const;

private:
    static constexpr int characterCount = 256;
    bool unicode_ = false;
    wchar_t wide_[characterCount] = {};
    chtype narrow_[characterCount] = {};
};

}  // namespace platform
