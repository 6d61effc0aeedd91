// chortleon-glyph-bundle OUTPUT: writes the board's 256 code page 437
// glyphs, read from the console fonts as the window reads them, for the
// page's bundle. Exits with 1 and one line when no font can be read.
#include <cstdio>
#include <fstream>

#include "platform/vga/vga_font.h"
#include "platform/web/glyph_bundle.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: chortleon-glyph-bundle OUTPUT\n");
        return 2;
    }
    platform::VgaFontLoading loading = platform::loadVgaFont();
    if (!loading.font) {
        std::fprintf(stderr, "chortleon-glyph-bundle: %s\n", loading.problem.c_str());
        return 1;
    }
    std::vector<std::uint8_t> bytes = platform::web::glyphBundle(*loading.font);
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) {
        std::fprintf(stderr, "chortleon-glyph-bundle: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
