#pragma once
// The console fonts the window draws its text with, in the order they are
// tried, and the Debian package that installs each; the packaging names
// these packages as the game's dependencies.
//
// default8x16 is drawn after VGA's own font and comes first: it gives 253
// of the 256 bytes VGA's glyphs, the double frames' two-dot strokes and the
// blocks and shades among them (not ►◄■, which the next two have). Without
// it the others serve as before:
// Uni2-VGA16 has VGA's glyphs for all but 26 of the 256 bytes: it lacks
// most pictures of the control bytes (☺☻♥♣♠◘○◙♂♀♪♫☼►◄↕▬↨∟↔⌂) and ▓▄▌▐▀.
// Ethiopian-Goha16 carries the VGA glyphs of the whole lower half, those
// pictures included. Unifont-APL8x16 has the last five blocks and shades.
#include <array>
#include <string_view>

namespace platform {

struct FontFile {
    std::string_view path;
    std::string_view package;
};

constexpr std::array<FontFile, 4> vgaFontFiles = {{
    {"/usr/share/consolefonts/default8x16.psf.gz", "console-data"},
    {"/usr/share/consolefonts/Uni2-VGA16.psf.gz", "console-setup-linux"},
    {"/usr/share/consolefonts/Ethiopian-Goha16.psf.gz", "console-setup-linux"},
    {"/usr/share/consolefonts/Unifont-APL8x16.psf.gz", "psf-unifont"},
}};

}  // namespace platform
