// The console font reader on any file: it reads only what the file holds,
// every code point its table names leads to a glyph it read, and a refusal
// always says why. The code page 437 font is then made from what it read.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/vga/psf_font.h"
#include "platform/vga/vga_font.h"
#include "support/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::PsfReading reading = platform::parsePsf(std::span<const std::uint8_t>(data, size));
    if (!reading.font) {
        FUZZ_CHECK(!reading.problem.empty());
        return 0;
    }
    const platform::PsfFont& font = *reading.font;
    FUZZ_CHECK(!font.glyphs.empty());
    FUZZ_CHECK(font.glyphs.size() * platform::glyphRows <= size);
    for (const auto& [codePoint, glyph] : font.glyphIndexOf) {
        FUZZ_CHECK(glyph < font.glyphs.size());
        FUZZ_CHECK(codePoint <= 0x10FFFF);
    }
    platform::Cp437Font cp437 = platform::assembleCp437Font(std::span(&font, 1));
    for (const auto& source : cp437.sourceFont) FUZZ_CHECK(!source || *source == 0);
    return 0;
}
