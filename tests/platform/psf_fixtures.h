#pragma once
// Small PSF fonts made byte by byte, for the font readers' tests: 8x16
// glyphs whose rows differ from glyph to glyph, and Unicode tables written
// out entry by entry.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/vga/psf_font.h"

namespace psf_fixtures {

using Bytes = std::vector<std::uint8_t>;

// The rows of the fixture's glyph number index.
inline platform::Glyph glyphNumber(std::size_t index) {
    platform::Glyph glyph{};
    for (std::size_t row = 0; row < glyph.size(); ++row) glyph[row] = static_cast<std::uint8_t>(index * 7 + row * 13 + 1);
    return glyph;
}

inline void appendGlyphs(Bytes& bytes, std::size_t count) {
    for (std::size_t index = 0; index < count; ++index) {
        platform::Glyph glyph = glyphNumber(index);
        bytes.insert(bytes.end(), glyph.begin(), glyph.end());
    }
}

inline void append16(Bytes& bytes, std::uint16_t value) {
    bytes.push_back(static_cast<std::uint8_t>(value));
    bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

inline void append32(Bytes& bytes, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

// A PSF1 font: its mode byte and, glyph by glyph, the 16-bit values of its
// table entry (0xFFFE and sequences included), each closed with 0xFFFF.
inline Bytes psf1Font(std::uint8_t mode, const std::vector<std::vector<std::uint16_t>>& table, std::uint8_t rows = 16) {
    Bytes bytes = {0x36, 0x04, mode, rows};
    appendGlyphs(bytes, mode & 0x01 ? 512 : 256);
    for (const auto& entry : table) {
        for (std::uint16_t value : entry) append16(bytes, value);
        append16(bytes, 0xFFFF);
    }
    return bytes;
}

struct Psf2Header {
    std::uint32_t version = 0;
    std::uint32_t headerSize = 32;
    std::uint32_t flags = 1;
    std::uint32_t glyphCount = 4;
    std::uint32_t bytesPerGlyph = 16;
    std::uint32_t height = 16;
    std::uint32_t width = 8;
};

inline Bytes psf2HeaderBytes(const Psf2Header& header) {
    Bytes bytes = {0x72, 0xB5, 0x4A, 0x86};
    for (std::uint32_t field : {header.version, header.headerSize, header.flags, header.glyphCount,
                                header.bytesPerGlyph, header.height, header.width})
        append32(bytes, field);
    return bytes;
}

// A PSF2 font: its header, padding to the header size, its glyphs and, glyph
// by glyph, the UTF-8 bytes of its table entry (0xFE and sequences
// included), each closed with 0xFF.
inline Bytes psf2Font(const Psf2Header& header, const std::vector<std::string>& table) {
    Bytes bytes = psf2HeaderBytes(header);
    if (header.headerSize > bytes.size()) bytes.resize(header.headerSize, 0);
    appendGlyphs(bytes, header.glyphCount);
    for (const std::string& entry : table) {
        bytes.insert(bytes.end(), entry.begin(), entry.end());
        bytes.push_back(0xFF);
    }
    return bytes;
}

}  // namespace psf_fixtures
