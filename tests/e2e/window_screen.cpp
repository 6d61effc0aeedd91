/*
 * Recovers text and colours from a picture of the game's window by comparing dots with the font.
 * The reader first works out where the board lies and how far it is enlarged, then reduces each
 * cell to two colours and a pattern of dots, and looks for a glyph with that pattern or its
 * inverse. The free functions work on the resulting grid, counting rows and columns from 1.
 */
#include "e2e/window_screen.h"

#include "platform/vga/vga_cell_dots.h"
#include "platform/window/window_layout.h"

namespace e2e {
namespace {

constexpr int cellDots = 9;
// 9 x 80 = 720 dots across and 16 x 25 = 400 down, the board's size before it is enlarged.
constexpr int boardWidth = cellDots * platform::screenColumns;
constexpr int boardHeight = platform::glyphRows * platform::screenRows;
constexpr std::uint8_t firstPrintable = 0x20;
constexpr std::uint8_t lastPrintable = 0x7E;

// Characters whose glyphs look alike read as the printable ASCII one, or the
// lowest byte.
bool preferred(std::uint8_t candidate, std::uint8_t current) {
    // True only when the candidate is printable and the current one is not. Between two of the
    // same kind the current one stays, and as the search goes upwards that is the lower byte.
    bool candidateAscii = candidate >= firstPrintable && candidate <= lastPrintable;
    bool currentAscii = current >= firstPrintable && current <= lastPrintable;
    return candidateAscii && !currentAscii;
}

}  // namespace

WindowScreenReader::WindowScreenReader(const platform::Cp437Font& font) : font_(font) {}

// The cell's dots in the font's eight columns, the one colour of its first
// dot against any other; the glyph is then those dots or their inverse.
WindowCell WindowScreenReader::readCell(const RgbImage& grab, int left, int top, int scale) const {
    const platform::Rgb first = grab.at(left, top);
    platform::Rgb other = first;
    platform::Glyph dots{};
    for (int row = 0; row < platform::glyphRows; ++row)
        for (int dot = 0; dot < platform::glyphDots; ++dot) {
            // One pixel stands for each dot, the top left one of its enlarged square. The cell's
            // ninth column is not looked at.
            const platform::Rgb& pixel = grab.at(left + dot * scale, top + row * scale);
            if (pixel == first) continue;
            other = pixel;
            // The shift binds tighter than the or, and the leftmost dot is the highest bit: dot 2
            // sets 0x20.
            dots[row] = static_cast<std::uint8_t>(dots[row] | 0x80 >> dot);
        }
    platform::Glyph inverse{};
    for (int row = 0; row < platform::glyphRows; ++row) inverse[row] = static_cast<std::uint8_t>(~dots[row]);
    // In a cell of one colour a space and a solid block look the same, so it is read as a space on
    // that colour.
    if (first == other) return {' ', first, first};
    // Where the dots set stand in the other colour, that colour is the
    // foreground; for the inverse, the first dot's colour is.
    std::optional<WindowCell> best;
    for (int character = 0; character < platform::cp437CharacterCount; ++character) {
        const platform::Glyph& glyph = font_.glyphs[static_cast<std::size_t>(character)];
        auto byte = static_cast<std::uint8_t>(character);
        std::optional<WindowCell> match;
        if (glyph == dots) match = WindowCell{byte, other, first};
        if (glyph == inverse) match = WindowCell{byte, first, other};
        // A later match replaces the earlier one only if it is preferred, so among glyphs that
        // look alike a printable character wins.
        if (match && (!best || preferred(byte, best->character))) best = match;
    }
    // Dots that fit no glyph read as a question mark, with the first dot's colour as the
    // background.
    return best.value_or(WindowCell{'?', other, first});
}

WindowCells WindowScreenReader::read(const RgbImage& grab) const {
    platform::BoardPlacement placed = platform::placeBoard({grab.width, grab.height}, {boardWidth, boardHeight});
    // A smoothed board has blended pixels, from which exact dots and colours cannot be read.
    if (placed.smoothed()) return {};
    WindowCells cells(platform::screenRows, std::vector<WindowCell>(platform::screenColumns));
    for (int row = 0; row < platform::screenRows; ++row)
        for (int column = 0; column < platform::screenColumns; ++column)
            cells[row][column] = readCell(grab, placed.left + column * cellDots * placed.across,
                                          placed.top + row * platform::glyphRows * placed.down, placed.across);
    return cells;
}

std::string windowText(const WindowCells& cells, int row, int column, int length) {
    std::string text;
    // Text running past the right edge is cut short. The row must exist, so an empty grid may not
    // be passed in.
    for (int at = column; at < column + length && at <= platform::screenColumns; ++at)
        text += static_cast<char>(cells[row - 1][at - 1].character);
    return text;
}

bool windowShows(const WindowCells& cells, const std::string& text) {
    // Each row is searched by itself, so text broken across two rows is not found. An empty grid
    // gives false.
    for (int row = 1; row <= static_cast<int>(cells.size()); ++row)
        if (windowText(cells, row, 1, platform::screenColumns).find(text) != std::string::npos) return true;
    return false;
}

}  // namespace e2e

namespace e2e {

std::string windowRows(const WindowCells& cells) {
    std::string rows;
    for (const auto& row : cells) {
        for (const WindowCell& cell : row)
            rows += cell.character >= firstPrintable && cell.character <= lastPrintable ? static_cast<char>(cell.character) : '#';
        rows += "\n";
    }
    return rows;
}

}  // namespace e2e
