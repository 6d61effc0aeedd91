#include "platform/terminal/terminal_glyphs.h"

#include <langinfo.h>
#include <wchar.h>

#include <cstring>
#include <optional>

#include "platform/vga/cp437.h"

namespace platform {
namespace {

// Glyphs: each code page 437 byte as the character the terminal shows.

chtype lineDrawingCharacter(LineDrawingPiece piece) {
    switch (piece) {
    case LineDrawingPiece::UpperLeftCorner: return ACS_ULCORNER;
    case LineDrawingPiece::UpperRightCorner: return ACS_URCORNER;
    case LineDrawingPiece::LowerLeftCorner: return ACS_LLCORNER;
    case LineDrawingPiece::LowerRightCorner: return ACS_LRCORNER;
    case LineDrawingPiece::HorizontalLine: return ACS_HLINE;
    case LineDrawingPiece::VerticalLine: return ACS_VLINE;
    case LineDrawingPiece::TeePointingRight: return ACS_LTEE;
    case LineDrawingPiece::TeePointingLeft: return ACS_RTEE;
    case LineDrawingPiece::TeePointingUp: return ACS_BTEE;
    case LineDrawingPiece::TeePointingDown: return ACS_TTEE;
    case LineDrawingPiece::Cross: return ACS_PLUS;
    case LineDrawingPiece::Shade: return ACS_CKBOARD;
    case LineDrawingPiece::SolidBlock: return ACS_BLOCK;
    }
    return '+';
}

bool localeIsUtf8() {
    const char* codeset = nl_langinfo(CODESET);
    return codeset != nullptr && std::strcmp(codeset, "UTF-8") == 0;
}

// A glyph the terminal library would not count as one column wide would
// shift the rest of the row, so such a glyph shows as its look-alike.
wchar_t singleWidthGlyph(std::uint8_t character) {
    auto glyph = static_cast<wchar_t>(cp437ToUnicode(character));
    return wcwidth(glyph) == 1 ? glyph : static_cast<wchar_t>(asciiFallback(character));
}

}  // namespace

void GlyphSet::setUp() {
    unicode_ = localeIsUtf8();
    for (int character = 0; character < characterCount; ++character) {
        auto byte = static_cast<std::uint8_t>(character);
        wide_[character] = unicode_ ? singleWidthGlyph(byte) : L' ';
        std::optional<LineDrawingPiece> piece = lineDrawingPiece(byte);
        narrow_[character] = piece ? lineDrawingCharacter(*piece) : static_cast<chtype>(asciiFallback(byte));
    }
}

void GlyphSet::draw(int row, int column, std::uint8_t character, attr_t attributes, int pair) const {
    if (unicode_) {
        wchar_t text[] = {wide_[character], L'\0'};
        cchar_t glyph;
        setcchar(&glyph, text, attributes, static_cast<short>(pair), nullptr);
        // At the bottom-right corner the cursor cannot advance, so this
        // reports ERR there; the character is stored all the same.
        mvwadd_wch(stdscr, row, column, &glyph);
    } else {
        mvwaddch(stdscr, row, column, narrow_[character] | attributes | COLOR_PAIR(pair));
    }
}

}  // namespace platform
