#include "platform/terminal/terminal_colours.h"

#include "platform/vga/true_colour.h"
#include "platform/vga/vga_palette.h"

namespace platform {
namespace {

constexpr int dosToAnsi[baseColourCount] = {0, 4, 2, 6, 1, 5, 3, 7};

int pairIndex(int foreground, int background) { return foreground * backgroundCount + background; }

int ansiColour(int dosColour) {
    int ansi = dosToAnsi[dosColour % baseColourCount];
    return dosColour >= baseColourCount ? ansi + baseColourCount : ansi;
}

// Direct colour descriptions send the numbers 0-7 as the terminal's own
// eight colours; black (0) is among them.
constexpr int lowestDirectRgb = baseColourCount;
constexpr int nearestBlackRgb = 0x010101;
constexpr int directColourCount = 1 << 24;

}  // namespace

// Black would come out as the theme's black: it is sent as the darkest
// grey there is, which no eye tells from black.
int directColourNumber(int dosColour) {
    int number = static_cast<int>(xrgbPixel(vgaColour(dosColour)));
    return number < lowestDirectRgb ? nearestBlackRgb : number;
}

namespace {

int colourNumber(int dosColour, bool direct) { return direct ? directColourNumber(dosColour) : ansiColour(dosColour); }

}  // namespace

void ColourScheme::setUp() {
    if (!has_colors() || start_color() == ERR) return;
    bool pairsForSixteen = COLOR_PAIRS >= brightColourCount * backgroundCount;
    if (terminalTakesTrueColour() && COLORS >= directColourCount && pairsForSixteen)
        mode_ = Mode::VgaColours;
    else if (COLORS >= brightColourCount && pairsForSixteen)
        mode_ = Mode::SixteenColours;
    else if (COLORS >= baseColourCount && COLOR_PAIRS >= baseColourCount * backgroundCount)
        mode_ = Mode::EightColoursWithBold;
    else
        return;
    setUpPairs(mode_ == Mode::EightColoursWithBold ? baseColourCount : brightColourCount);
}

void ColourScheme::setUpPairs(int foregroundCount) {
    bool direct = mode_ == Mode::VgaColours;
    int black = colourNumber(0, direct);
    int pairsUsed = foregroundCount * backgroundCount;
    // The terminal library returns to pair 0 after every update. As the
    // terminal's own default it costs one attribute reset; made black on
    // black it would cost setting both colours again each time. So black on
    // black takes a pair of its own where one is left over.
    if (COLOR_PAIRS > pairsUsed && use_default_colors() == OK) {
        blackOnBlackPair_ = pairsUsed;
        init_extended_pair(blackOnBlackPair_, black, black);
    } else {
        assume_default_colors(black, black);
    }
    for (int foreground = 0; foreground < foregroundCount; ++foreground)
        for (int background = 0; background < backgroundCount; ++background)
            if (int pair = pairIndex(foreground, background); pair != 0)
                init_extended_pair(pair, colourNumber(foreground, direct), colourNumber(background, direct));
}

int ColourScheme::pairFor(int foreground, int background) const {
    if (mode_ == Mode::Monochrome) return 0;
    int pair = pairIndex(mode_ == Mode::EightColoursWithBold ? foreground % baseColourCount : foreground, background);
    return pair == 0 ? blackOnBlackPair_ : pair;
}

attr_t ColourScheme::attributesFor(int foreground, int background) const {
    bool bright = foreground >= baseColourCount;
    switch (mode_) {
    case Mode::VgaColours:
    case Mode::SixteenColours: return A_NORMAL;
    case Mode::EightColoursWithBold: return bright ? A_BOLD : A_NORMAL;
    case Mode::Monochrome: return (bright ? A_BOLD : A_NORMAL) | (background != 0 ? A_REVERSE : A_NORMAL);
    }
    return A_NORMAL;
}

}  // namespace platform
