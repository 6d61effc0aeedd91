/*
 * Flattens a font's glyphs into one run of bytes and cuts such a run back into glyphs, with the
 * exact length as its check.
 */
#include "platform/web/glyph_bundle.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace platform::web {

std::vector<std::uint8_t> glyphBundle(const Cp437Font& font) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(glyphBundleSize);
    for (const Glyph& glyph : font.glyphs) bytes.insert(bytes.end(), glyph.begin(), glyph.end());
    return bytes;
}

// The bundle carries no sourceFont, so uncoveredBytes() on the result lists all 256 bytes.
std::optional<Cp437Font> fontFromGlyphBundle(std::span<const std::uint8_t> bytes) {
    if (bytes.size() != glyphBundleSize) return std::nullopt;
    Cp437Font font;
    for (std::size_t character = 0; character < font.glyphs.size(); ++character)
        std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(character * glyphRows), glyphRows,
                    font.glyphs[character].begin());
    return font;
}

std::optional<Cp437Font> readGlyphBundle(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(glyphBundleSize + 1);
    // Stops one byte past a whole bundle, which is enough for the size check to refuse a longer
    // file without reading the rest.
    for (std::istreambuf_iterator<char> at(file), end; at != end && bytes.size() <= glyphBundleSize; ++at)
        bytes.push_back(static_cast<std::uint8_t>(*at));
    return fontFromGlyphBundle(bytes);
}

}  // namespace platform::web
