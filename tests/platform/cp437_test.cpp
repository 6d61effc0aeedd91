/*
 * Checks the code page 437 tables in both directions and the two substitutes for a glyph: an ASCII
 * character and a line-drawing piece. Some tests compare hand-picked bytes with literal glyphs,
 * which catches wrong or shifted entries. Others run over whole byte ranges and check rules, such
 * as no control codes in the output, no glyph used twice, and a round trip from byte to Unicode
 * and back. The last test compares two tables with each other, so a change to one may call for a
 * change to the other.
 */
#include "platform/vga/cp437.h"

#include <gtest/gtest.h>

#include <set>

namespace platform {
namespace {

// The loops count with an int up to this bound. A std::uint8_t counter would wrap from 255 to 0
// and never reach it.
constexpr int characterCount = 256;

std::uint8_t byteAt(int value) { return static_cast<std::uint8_t>(value); }

// These bytes have pictures on the screen although ASCII makes them control codes. Byte 0 is the
// exception and shows as a plain space.
TEST(Cp437Glyphs, ControlBytesShowAsTheirPictures) {
    struct Case {
        int character;
        char32_t glyph;
    };
    const Case cases[] = {
        {0, U' '},  {1, U'☺'},  {2, U'☻'},  {3, U'♥'},  {4, U'♦'},  {5, U'♣'},  {6, U'♠'},
        {7, U'•'},  {8, U'◘'},  {9, U'○'},  {10, U'◙'}, {11, U'♂'}, {12, U'♀'}, {13, U'♪'},
        {14, U'♫'}, {15, U'☼'}, {16, U'►'}, {17, U'◄'}, {18, U'↕'}, {19, U'‼'}, {20, U'¶'},
        {21, U'§'}, {22, U'▬'}, {23, U'↨'}, {24, U'↑'}, {25, U'↓'}, {26, U'→'}, {27, U'←'},
        {28, U'∟'}, {29, U'↔'}, {30, U'▲'}, {31, U'▼'}, {127, U'⌂'},
    };
    for (const Case& entry : cases)
        EXPECT_EQ(cp437ToUnicode(byteAt(entry.character)), entry.glyph) << "byte " << entry.character;
}

// Landmarks spread over the upper half, so that a table shifted by even one
// entry anywhere fails here.
TEST(Cp437Glyphs, UpperHalfLandmarks) {
    struct Case {
        int character;
        char32_t glyph;
    };
    // Byte 255 is written as an escape because a no-break space looks like an ordinary space in
    // the source.
    const Case cases[] = {
        {128, U'Ç'}, {130, U'é'}, {142, U'Ä'}, {154, U'Ü'}, {158, U'₧'}, {159, U'ƒ'},
        {160, U'á'}, {165, U'Ñ'}, {168, U'¿'}, {169, U'⌐'}, {175, U'»'}, {176, U'░'},
        {178, U'▓'}, {179, U'│'}, {186, U'║'}, {187, U'╗'}, {188, U'╝'}, {191, U'┐'},
        {192, U'└'}, {196, U'─'}, {197, U'┼'}, {199, U'╟'}, {200, U'╚'}, {201, U'╔'},
        {205, U'═'}, {206, U'╬'}, {217, U'┘'}, {218, U'┌'}, {219, U'█'}, {223, U'▀'},
        {224, U'α'}, {225, U'ß'}, {227, U'π'}, {230, U'µ'}, {236, U'∞'}, {239, U'∩'},
        {240, U'≡'}, {248, U'°'}, {249, U'∙'}, {250, U'·'}, {251, U'√'}, {253, U'²'},
        {254, U'■'}, {255, U'\u00A0'},
    };
    for (const Case& entry : cases)
        EXPECT_EQ(cp437ToUnicode(byteAt(entry.character)), entry.glyph) << "byte " << entry.character;
}

// A terminal would act on a control code instead of drawing it, which could move the cursor or
// start an escape sequence. The checks exclude the codes below the space, 0x7F and the range 0x80
// to 0x9F.
TEST(Cp437Glyphs, NoByteReachesTheTerminalAsAControlCode) {
    for (int character = 0; character < characterCount; ++character) {
        char32_t glyph = cp437ToUnicode(byteAt(character));
        EXPECT_GE(glyph, U' ') << "byte " << character;
        EXPECT_NE(glyph, U'\x7F') << "byte " << character;
        EXPECT_FALSE(glyph >= 0x80 && glyph <= 0x9F) << "byte " << character;  // C1 controls
    }
}

TEST(Cp437Glyphs, EveryByteButNulHasItsOwnGlyph) {
    std::set<char32_t> seen;
    // Starts at 1 because byte 0 shares the space glyph with byte 32. Byte 255 passes, since its
    // no-break space is a different code point. insert reports false for a glyph already in the
    // set, so a failure names the later byte of the pair.
    for (int character = 1; character < characterCount; ++character)
        EXPECT_TRUE(seen.insert(cp437ToUnicode(byteAt(character))).second) << "byte " << character;
}

TEST(Cp437Typing, PrintableAsciiIsItselfBothWays) {
    // Ends at 126: byte 127 shows as a house, so it is not its own character.
    for (int character = ' '; character <= '~'; ++character) {
        EXPECT_EQ(cp437ToUnicode(byteAt(character)), static_cast<char32_t>(character));
        EXPECT_EQ(unicodeToCp437(static_cast<char32_t>(character)), byteAt(character));
    }
}

// Relies on the glyphs being distinct. Byte 255 is the case to watch: its no-break space must come
// back as 255 and not as the ordinary space, 32.
TEST(Cp437Typing, UpperHalfRoundTrips) {
    for (int character = 128; character < characterCount; ++character)
        EXPECT_EQ(unicodeToCp437(cp437ToUnicode(byteAt(character))), byteAt(character)) << "byte " << character;
}

// The way back is narrower than the way out: byte 3 shows as a heart, but a heart gives no byte.
// Returning 3 would turn a typed picture into a control code.
TEST(Cp437Typing, CharactersWithoutATypeableByteAreRefused) {
    const char32_t refused[] = {
        U'\0', U'\x07', U'\x1B', U'\x7F', U'\x85',  // control codes
        U'☺', U'♥', U'⌂',                           // pictures of control bytes
        U'€', U'ŝ', U'Ж', U'\U0001F600',            // outside code page 437
    };
    for (char32_t glyph : refused)
        EXPECT_EQ(unicodeToCp437(glyph), std::nullopt) << "U+" << std::hex << static_cast<std::uint32_t>(glyph);
}

// Covers the control bytes and 255 as well, so the result can be printed without a further check.
TEST(Cp437AsciiFallback, EveryByteFallsBackToPrintableAscii) {
    for (int character = 0; character < characterCount; ++character) {
        char fallback = asciiFallback(byteAt(character));
        EXPECT_TRUE(fallback >= ' ' && fallback <= '~') << "byte " << character;
    }
}

TEST(Cp437AsciiFallback, LooksLikeTheGlyph) {
    struct Case {
        int character;
        char fallback;
    };
    // Accents are dropped, so 130 (é) becomes e, and shades and the full block all become #.
    // Corners and crossings become +, while single and double lines stay apart as - and =.
    const Case cases[] = {
        {'A', 'A'}, {'~', '~'}, {' ', ' '}, {128, 'C'}, {130, 'e'}, {142, 'A'}, {148, 'o'},
        {154, 'U'}, {164, 'n'}, {165, 'N'}, {176, '#'}, {178, '#'}, {219, '#'}, {179, '|'},
        {186, '|'}, {196, '-'}, {205, '='}, {201, '+'}, {197, '+'}, {24, '^'},  {25, 'v'},
        {26, '>'},  {27, '<'},  {241, '+'}, {246, '/'}, {253, '2'}, {255, ' '},
    };
    for (const Case& entry : cases)
        EXPECT_EQ(asciiFallback(byteAt(entry.character)), entry.fallback) << "byte " << entry.character;
}

TEST(Cp437LineDrawing, FramesMapToSingleLinePieces) {
    using Piece = LineDrawingPiece;
    struct Case {
        int character;
        Piece piece;
    };
    // Double and mixed frames collapse into the single-line pieces: 218, 201 and 213 all give the
    // upper left corner. A tee is named after the side its stem points to, so 195 (├) points right
    // and 193 (┴) points up.
    const Case cases[] = {
        {218, Piece::UpperLeftCorner},  {191, Piece::UpperRightCorner}, {192, Piece::LowerLeftCorner},
        {217, Piece::LowerRightCorner}, {196, Piece::HorizontalLine},   {179, Piece::VerticalLine},
        {195, Piece::TeePointingRight}, {180, Piece::TeePointingLeft},  {193, Piece::TeePointingUp},
        {194, Piece::TeePointingDown},  {197, Piece::Cross},
        // double and mixed frames
        {201, Piece::UpperLeftCorner},  {187, Piece::UpperRightCorner}, {200, Piece::LowerLeftCorner},
        {188, Piece::LowerRightCorner}, {205, Piece::HorizontalLine},   {186, Piece::VerticalLine},
        {199, Piece::TeePointingRight}, {182, Piece::TeePointingLeft},  {204, Piece::TeePointingRight},
        {185, Piece::TeePointingLeft},  {202, Piece::TeePointingUp},    {203, Piece::TeePointingDown},
        {206, Piece::Cross},            {213, Piece::UpperLeftCorner},  {190, Piece::LowerRightCorner},
        {176, Piece::Shade},            {178, Piece::Shade},            {219, Piece::SolidBlock},
    };
    for (const Case& entry : cases)
        EXPECT_EQ(lineDrawingPiece(byteAt(entry.character)), entry.piece) << "byte " << entry.character;
}

// The piece table and the glyph table are kept apart; they must agree on
// which bytes are frame characters.
TEST(Cp437LineDrawing, ExactlyTheFrameGlyphsHavePieces) {
    for (int character = 0; character < characterCount; ++character) {
        char32_t glyph = cp437ToUnicode(byteAt(character));
        bool frameGlyph = glyph >= U'\u2500' && glyph <= U'\u257F';  // the box-drawing block
        bool hasPiece = lineDrawingPiece(byteAt(character)).has_value();
        // These four lie outside the box-drawing range, so they are listed by hand. The half
        // blocks, such as 223 (▀), are in neither group and must have no piece.
        bool shadeOrFullBlock = glyph == U'░' || glyph == U'▒' || glyph == U'▓' || glyph == U'█';
        // An equality, so it fails for a frame glyph without a piece and also for a piece given to
        // some other glyph.
        EXPECT_EQ(hasPiece, frameGlyph || shadeOrFullBlock) << "byte " << character;
    }
}

}  // namespace
}  // namespace platform
