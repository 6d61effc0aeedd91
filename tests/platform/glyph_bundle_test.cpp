/*
 * Packs a font into a flat run of bytes and unpacks it again, expecting the same glyphs back, and
 * expects no font at all from bytes one short, one over or from a missing file.
 */
#include "platform/web/glyph_bundle.h"

#include <gtest/gtest.h>

namespace platform::web {
namespace {

TEST(GlyphBundle, EveryGlyphComesBackInItsPlace) {
    Cp437Font font;
    for (int character = 0; character < cp437CharacterCount; ++character)
        for (int row = 0; row < glyphRows; ++row)
            font.glyphs[character][row] = static_cast<std::uint8_t>(character * 7 + row * 13);
    std::vector<std::uint8_t> bytes = glyphBundle(font);
    ASSERT_EQ(bytes.size(), glyphBundleSize);
    // Glyphs lie one after another, a byte a row, so row 3 of glyph 0x41 follows 0x41 whole
    // glyphs.
    EXPECT_EQ(bytes[0x41 * glyphRows + 3], font.glyphs[0x41][3]);
    std::optional<Cp437Font> back = fontFromGlyphBundle(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->glyphs, font.glyphs);
}

TEST(GlyphBundle, BytesOfAnotherSizeAreNoBundle) {
    std::vector<std::uint8_t> bytes(glyphBundleSize - 1);
    EXPECT_FALSE(fontFromGlyphBundle(bytes));
    bytes.resize(glyphBundleSize + 1);
    EXPECT_FALSE(fontFromGlyphBundle(bytes));
    EXPECT_FALSE(readGlyphBundle("/nonexistent/vga-glyphs.bin"));
}

}  // namespace
}  // namespace platform::web
