/*
 * Checks the pixels that VgaTextRenderer makes from a screen of cells, a font and a blink phase.
 * Each test builds a small font, fills ScreenCells, calls render and then reads back single pixels
 * or whole cells. The renderer keeps what it last drew, so the order of render calls matters: the
 * return value and changedCells() describe the difference from the call before. Colours are
 * expected as 0xRRGGBB numbers.
 */
#include "platform/vga/vga_renderer.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// The VGA text colours as 0xRRGGBB, in DOS colour order.
constexpr std::uint32_t vgaHex[] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

// A glyph with a different dot pattern in every row, both end dots set in some.
constexpr Glyph patterned = {0x00, 0x81, 0x42, 0x24, 0x18, 0xFF, 0x01, 0x80,
                             0xAA, 0x55, 0x0F, 0xF0, 0x3C, 0xC3, 0x7E, 0x00};
// The fifteen rows not given are zero, so one cell shows its ink in row 0 and its paper below.
constexpr Glyph topRowOnly = {0xFF};

// Characters not listed keep the blank glyph of a default font, so they show only their
// background.
Cp437Font fontWith(std::initializer_list<std::pair<std::uint8_t, Glyph>> glyphs) {
    Cp437Font font;
    for (const auto& [character, glyph] : glyphs) font.glyphs[character] = glyph;
    return font;
}

Cell cellOf(std::uint8_t character, std::uint8_t foreground, std::uint8_t background, bool blink = false) {
    return {character, foreground, background, blink};
}

// Pixels lie row by row from the top left, with width() of them to a row.
std::uint32_t pixelAt(const VgaTextRenderer& renderer, int x, int y) {
    return renderer.pixels()[static_cast<std::size_t>(y) * static_cast<std::size_t>(renderer.width()) +
                             static_cast<std::size_t>(x)];
}

// Every dot of the cell at the 0-based row and column, against the glyph's
// bits in the two colours.
void expectCellShows(const VgaTextRenderer& renderer, int row, int column, const Glyph& glyph,
                     std::uint32_t ink, std::uint32_t paper) {
    // The cell's left edge is taken as column * glyphDots, so this helper fits only a renderer
    // with eight-dot cells.
    for (int dotRow = 0; dotRow < glyphRows; ++dotRow)
        for (int dot = 0; dot < glyphDots; ++dot) {
            // The highest bit is the leftmost dot: 0x81 sets dots 0 and 7.
            bool set = glyph[dotRow] & (0x80 >> dot);
            ASSERT_EQ(pixelAt(renderer, column * glyphDots + dot, row * glyphRows + dotRow), set ? ink : paper)
                << "cell " << row << "," << column << " dot row " << dotRow << " dot " << dot;
        }
}

int changedCount(const VgaTextRenderer& renderer) {
    int count = 0;
    for (const auto& row : renderer.changedCells())
        for (bool changed : row) count += changed;
    return count;
}

TEST(VgaTextRenderer, ACellShowsItsGlyphInItsColours) {
    VgaTextRenderer renderer(fontWith({{'A', patterned}}), CellWidth::EightDots);
    ASSERT_EQ(renderer.width(), 640);
    ASSERT_EQ(renderer.height(), 400);
    ScreenCells cells{};
    cells[3][5] = cellOf('A', 14, 1);
    cells[3][6] = cellOf('A', 0, 7);
    EXPECT_TRUE(renderer.render(cells, BlinkPhase::On));
    expectCellShows(renderer, 3, 5, patterned, 0xFFFF55, 0x0000AA);
    expectCellShows(renderer, 3, 6, patterned, 0x000000, 0xAAAAAA);
    // An untouched cell has a blank glyph, so this checks only that its paper is black; the ink
    // given is never compared.
    expectCellShows(renderer, 3, 4, Glyph{}, 0xAAAAAA, 0x000000);
}

TEST(VgaTextRenderer, EveryForegroundOnEveryBackgroundHasItsVgaColour) {
    VgaTextRenderer renderer(fontWith({{0xDC, topRowOnly}}), CellWidth::EightDots);
    ScreenCells cells{};
    // One cell for each pair, with the foreground as its row and the background as its column: 16
    // by 8 fits in the 25 by 80 screen.
    for (int foreground = 0; foreground < 16; ++foreground)
        for (int background = 0; background < 8; ++background)
            cells[foreground][background] =
                cellOf(0xDC, static_cast<std::uint8_t>(foreground), static_cast<std::uint8_t>(background));
    renderer.render(cells, BlinkPhase::On);
    for (int foreground = 0; foreground < 16; ++foreground)
        for (int background = 0; background < 8; ++background) {
            // Any dot across would do, since the glyph's top row is solid. For 14 on 1, x is 1 * 8
            // + 3 = 11 and y is 14 * 16 = 224: yellow there, blue one row lower.
            int x = background * glyphDots + 3;
            int y = foreground * glyphRows;
            EXPECT_EQ(pixelAt(renderer, x, y), vgaHex[foreground]) << foreground << " on " << background;
            EXPECT_EQ(pixelAt(renderer, x, y + 1), vgaHex[background]) << foreground << " on " << background;
        }
}

TEST(VgaTextRenderer, BlinkingCellsHideTheirForegroundInTheOffPhaseAndOnlyChangedCellsAreDrawn) {
    VgaTextRenderer renderer(fontWith({{'A', patterned}, {'B', topRowOnly}}), CellWidth::EightDots);
    ScreenCells cells{};
    cells[10][20] = cellOf('A', 15, 4, true);
    cells[10][21] = cellOf('A', 15, 4);
    ASSERT_TRUE(renderer.render(cells, BlinkPhase::On));
    // Nothing was drawn before the first render, so it counts every cell as changed, even the
    // blank ones.
    EXPECT_EQ(changedCount(renderer), screenRows * screenColumns);
    expectCellShows(renderer, 10, 20, patterned, 0xFFFFFF, 0xAA0000);

    // The same cells in the same phase leave nothing to draw, and the marks of the previous render
    // are cleared.
    EXPECT_FALSE(renderer.render(cells, BlinkPhase::On));
    EXPECT_EQ(changedCount(renderer), 0);

    ASSERT_TRUE(renderer.render(cells, BlinkPhase::Off));
    // Of the two cells with the same glyph and colours, only the one with the blink attribute
    // changes with the phase.
    EXPECT_EQ(changedCount(renderer), 1);
    EXPECT_TRUE(renderer.changedCells()[10][20]);
    expectCellShows(renderer, 10, 20, Glyph{}, 0xFFFFFF, 0xAA0000);
    expectCellShows(renderer, 10, 21, patterned, 0xFFFFFF, 0xAA0000);

    // Hidden, its character may change without a pixel changing.
    cells[10][20].character = 'B';
    EXPECT_FALSE(renderer.render(cells, BlinkPhase::Off));
    // The new character shows once the On phase returns, so the render that reported no change
    // must not have lost it.
    ASSERT_TRUE(renderer.render(cells, BlinkPhase::On));
    EXPECT_EQ(changedCount(renderer), 1);
    expectCellShows(renderer, 10, 20, topRowOnly, 0xFFFFFF, 0xAA0000);
}

TEST(VgaTextRenderer, OnlyABlinkingCellWithDotsInAColourOfTheirOwnLooksDifferentInTheTwoPhases) {
    VgaTextRenderer renderer(fontWith({{'A', patterned}}), CellWidth::NineDots);
    struct Case {
        Cell cell;
        bool shows;
    };
    const Case cases[] = {
        {cellOf(' ', 15, 1, true), false},  // a cleared cell that kept the blink attribute
        {cellOf('A', 1, 1, true), false},   // ink on paper of the same colour
        {cellOf('A', 1, 9, true), false},   // the background is taken modulo 8
        {cellOf('A', 15, 1, false), false},
        {cellOf('A', 15, 1, true), true},
    };
    for (const Case& each : cases) {
        ScreenCells cells{};
        // The rest of the screen is blinking blanks, so only the cell at 7,9 can make the answer
        // true.
        for (auto& row : cells) row.fill(cellOf(' ', 15, 1, true));
        cells[7][9] = each.cell;
        // The casts print the bytes as numbers; a std::uint8_t would be streamed as a character.
        EXPECT_EQ(renderer.anyBlinkShows(cells), each.shows)
            << int(each.cell.character) << " " << int(each.cell.foreground) << " on " << int(each.cell.background);
    }
}

// A board cleared in a blinking colour blinks nothing but its text: its
// blanks are not drawn again at each phase.
TEST(VgaTextRenderer, BlinkingBlanksAreNeverDrawnAgain) {
    VgaTextRenderer renderer(fontWith({{'A', patterned}}), CellWidth::NineDots);
    ScreenCells cells{};
    for (auto& row : cells) row.fill(cellOf(' ', 14, 1, true));
    cells[3][5] = cellOf('A', 14, 1, true);
    ASSERT_TRUE(renderer.render(cells, BlinkPhase::On));
    ASSERT_TRUE(renderer.render(cells, BlinkPhase::Off));
    // All the cells have the blink attribute, but only the A has dots to hide, so it alone is
    // drawn again.
    EXPECT_EQ(changedCount(renderer), 1);
    EXPECT_TRUE(renderer.changedCells()[3][5]);
    // Its blanks still take a new background.
    cells[0][0].background = 2;
    // The phase stays Off, so the one changed cell comes from the new background and not from
    // blinking.
    ASSERT_TRUE(renderer.render(cells, BlinkPhase::Off));
    EXPECT_EQ(changedCount(renderer), 1);
    EXPECT_EQ(pixelAt(renderer, 0, 0), vgaHex[2]);
}

TEST(VgaTextRenderer, NinthDotRepeatsTheEighthOnlyForTheLineDrawingCharacters) {
    // One glyph, its rightmost dot set in alternate rows, under four bytes
    // at and around the ends of 0xC0-0xDF.
    Glyph rightEdge{};
    for (int row = 0; row < glyphRows; row += 2) rightEdge[row] = 0x01;
    // 0xBF and 0xE0 lie just outside the range and 0xC0 and 0xDF are its ends, so a limit wrong by
    // one fails in columns 0 to 3.
    const std::uint8_t characters[] = {0xBF, 0xC0, 0xDF, 0xE0};
    Cp437Font font;
    for (std::uint8_t character : characters) font.glyphs[character] = rightEdge;
    VgaTextRenderer renderer(font, CellWidth::NineDots);
    ASSERT_EQ(renderer.width(), 720);
    ASSERT_EQ(renderer.height(), 400);
    ScreenCells cells{};
    for (int column = 0; column < 4; ++column) cells[0][column] = cellOf(characters[column], 15, 1);
    renderer.render(cells, BlinkPhase::On);
    for (int column = 0; column < 4; ++column) {
        bool repeats = repeatsEighthDot(characters[column]);
        // repeatsEighthDot is checked against fixed columns first, because the pixel checks below
        // take its answer as their expectation.
        EXPECT_EQ(repeats, column == 1 || column == 2);
        for (int row = 0; row < glyphRows; ++row) {
            bool set = row % 2 == 0;
            // Dot 0 is always paper, and dot 7 is ink in the even rows. Dot 8 follows dot 7 only
            // where the character repeats it: in row 0, pixel 17 (column 1, 0xC0) is white, but
            // pixel 8 (column 0, 0xBF) stays blue.
            EXPECT_EQ(pixelAt(renderer, column * 9 + 0, row), 0x0000AAu) << column << "," << row;
            EXPECT_EQ(pixelAt(renderer, column * 9 + 7, row), set ? 0xFFFFFFu : 0x0000AAu) << column << "," << row;
            EXPECT_EQ(pixelAt(renderer, column * 9 + 8, row), set && repeats ? 0xFFFFFFu : 0x0000AAu)
                << column << "," << row;
        }
    }
}

}  // namespace
}  // namespace platform
