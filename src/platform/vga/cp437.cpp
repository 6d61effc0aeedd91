#include "platform/vga/cp437.h"

#include <array>
#include <iterator>
#include <string_view>

namespace platform {
namespace {

constexpr int firstPrintableAscii = 0x20;
constexpr int lastPrintableAscii = 0x7E;
constexpr int houseCharacter = 0x7F;
constexpr int firstUpperHalf = 0x80;

// The glyphs of the control bytes 0-31; NUL draws as a blank.
constexpr std::array<char32_t, 32> controlGlyphs = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
};

constexpr char32_t houseGlyph = 0x2302;

// Bytes 128-255: accented letters, currency, frame pieces, shades, Greek
// letters and mathematical signs.
constexpr std::array<char32_t, 128> upperHalfGlyphs = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

// Look-alikes, one character per byte, sixteen bytes a line.
constexpr std::string_view controlFallbacks =
    " oo*****#o#????*"
    "><|!PS-|^v><L-^v";
constexpr char houseFallback = '^';
constexpr std::string_view upperHalfFallbacks =
    "CueaaaaceeeiiiAA"
    "EaAooouuyOUcLYPf"
    "aiounNao?--?\?!<>"  // \? keeps "??!" from reading as a trigraph
    "###|++++++|+++++"
    "++++-++++++++=++"
    "+++++++++++#####"
    "aBGnEoutOOOd8oen"
    "=+><||/~o..vn2# ";
static_assert(controlFallbacks.size() == controlGlyphs.size());
static_assert(upperHalfFallbacks.size() == upperHalfGlyphs.size());

using Piece = LineDrawingPiece;

constexpr std::uint8_t firstFrameCharacter = 176;

// The pieces of bytes 176-218, four a line.
constexpr Piece framePieces[] = {
    Piece::Shade, Piece::Shade, Piece::Shade, Piece::VerticalLine,
    Piece::TeePointingLeft, Piece::TeePointingLeft, Piece::TeePointingLeft, Piece::UpperRightCorner,
    Piece::UpperRightCorner, Piece::TeePointingLeft, Piece::VerticalLine, Piece::UpperRightCorner,
    Piece::LowerRightCorner, Piece::LowerRightCorner, Piece::LowerRightCorner, Piece::UpperRightCorner,
    Piece::LowerLeftCorner, Piece::TeePointingUp, Piece::TeePointingDown, Piece::TeePointingRight,
    Piece::HorizontalLine, Piece::Cross, Piece::TeePointingRight, Piece::TeePointingRight,
    Piece::LowerLeftCorner, Piece::UpperLeftCorner, Piece::TeePointingUp, Piece::TeePointingDown,
    Piece::TeePointingRight, Piece::HorizontalLine, Piece::Cross, Piece::TeePointingUp,
    Piece::TeePointingUp, Piece::TeePointingDown, Piece::TeePointingDown, Piece::LowerLeftCorner,
    Piece::LowerLeftCorner, Piece::UpperLeftCorner, Piece::UpperLeftCorner, Piece::Cross,
    Piece::Cross, Piece::LowerRightCorner, Piece::UpperLeftCorner,
};
constexpr std::uint8_t lastFrameCharacter = 218;
static_assert(std::size(framePieces) == lastFrameCharacter - firstFrameCharacter + 1);

constexpr std::uint8_t solidBlockCharacter = 219;

bool isPrintableAscii(std::uint32_t value) {
    return value >= firstPrintableAscii && value <= lastPrintableAscii;
}

}  // namespace

char32_t cp437ToUnicode(std::uint8_t character) {
    if (character < controlGlyphs.size()) return controlGlyphs[character];
    if (character == houseCharacter) return houseGlyph;
    if (character >= firstUpperHalf) return upperHalfGlyphs[character - firstUpperHalf];
    return character;
}

std::optional<std::uint8_t> unicodeToCp437(char32_t glyph) {
    if (isPrintableAscii(glyph)) return static_cast<std::uint8_t>(glyph);
    for (std::size_t index = 0; index < upperHalfGlyphs.size(); ++index)
        if (upperHalfGlyphs[index] == glyph) return static_cast<std::uint8_t>(firstUpperHalf + index);
    return std::nullopt;
}

char asciiFallback(std::uint8_t character) {
    if (character < controlFallbacks.size()) return controlFallbacks[character];
    if (character == houseCharacter) return houseFallback;
    if (character >= firstUpperHalf) return upperHalfFallbacks[character - firstUpperHalf];
    return static_cast<char>(character);
}

std::optional<LineDrawingPiece> lineDrawingPiece(std::uint8_t character) {
    if (character == solidBlockCharacter) return Piece::SolidBlock;
    if (character < firstFrameCharacter || character > lastFrameCharacter) return std::nullopt;
    return framePieces[character - firstFrameCharacter];
}

}  // namespace platform
