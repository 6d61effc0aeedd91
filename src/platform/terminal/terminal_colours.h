#pragma once
// Colours: the 16 DOS foregrounds on the 8 DOS backgrounds as colour pairs
// of the terminal, with bold for the bright colours where only eight exist.
// The pair of a cell is foreground * 8 + background, except black on black,
// which has a pair after those where the terminal has one to spare (pair 0,
// the terminal's default colours, then stays unused) and is pair 0 where not.
// A terminal that takes 24-bit colour (COLORTERM says so, and its terminal
// description has direct colour) gets the exact VGA colours instead.
#include <curses.h>

namespace platform {

constexpr int backgroundCount = 8;
constexpr int baseColourCount = 8;
constexpr int brightColourCount = 16;

// The colour number of an RGB colour in a terminal of direct colour.
int directColourNumber(int dosColour);

class ColourScheme {
public:
    // Needs the terminal started.
    void setUp();
    int pairFor(int foreground, int background) const;
    attr_t attributesFor(int foreground, int background) const;

private:
    enum class Mode { Monochrome, EightColoursWithBold, SixteenColours, VgaColours };
    void setUpPairs(int foregroundCount);
    Mode mode_ = Mode::Monochrome;
    int blackOnBlackPair_ = 0;
};

}  // namespace platform
