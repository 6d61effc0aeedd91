#include "platform/host/terminal_colours.h"

namespace platform {
namespace {

constexpr int dosToAnsi[baseColourCount] = {0, 4, 2, 6, 1, 5, 3, 7};

int pairIndex(int foreground, int background) { return foreground * backgroundCount + background; }

int ansiColour(int dosColour) {
    int ansi = dosToAnsi[dosColour % baseColourCount];
    return dosColour >= baseColourCount ? ansi + baseColourCount : ansi;
}

}  // namespace

void ColourScheme::setUp() {
    if (!has_colors() || start_color() == ERR) return;
    if (COLORS >= brightColourCount && COLOR_PAIRS >= brightColourCount * backgroundCount)
        mode_ = Mode::SixteenColours;
    else if (COLORS >= baseColourCount && COLOR_PAIRS >= baseColourCount * backgroundCount)
        mode_ = Mode::EightColoursWithBold;
    else
        return;
    int foregroundCount = mode_ == Mode::SixteenColours ? brightColourCount : baseColourCount;
    int pairsUsed = foregroundCount * backgroundCount;
    // The terminal library returns to pair 0 after every update. As the
    // terminal's own default it costs one attribute reset; made black on
    // black it would cost setting both colours again each time. So black on
    // black takes a pair of its own where one is left over.
    if (COLOR_PAIRS > pairsUsed && use_default_colors() == OK) {
        blackOnBlackPair_ = pairsUsed;
        init_pair(static_cast<short>(blackOnBlackPair_), COLOR_BLACK, COLOR_BLACK);
    } else {
        assume_default_colors(COLOR_BLACK, COLOR_BLACK);
    }
    for (int foreground = 0; foreground < foregroundCount; ++foreground)
        for (int background = 0; background < backgroundCount; ++background)
            if (int pair = pairIndex(foreground, background); pair != 0)
                init_pair(static_cast<short>(pair), static_cast<short>(ansiColour(foreground)),
                          static_cast<short>(ansiColour(background)));
}

int ColourScheme::pairFor(int foreground, int background) const {
    if (mode_ == Mode::Monochrome) return 0;
    int pair = pairIndex(mode_ == Mode::SixteenColours ? foreground : foreground % baseColourCount, background);
    return pair == 0 ? blackOnBlackPair_ : pair;
}

attr_t ColourScheme::attributesFor(int foreground, int background) const {
    bool bright = foreground >= baseColourCount;
    switch (mode_) {
    case Mode::SixteenColours: return A_NORMAL;
    case Mode::EightColoursWithBold: return bright ? A_BOLD : A_NORMAL;
    case Mode::Monochrome: return (bright ? A_BOLD : A_NORMAL) | (background != 0 ? A_REVERSE : A_NORMAL);
    }
    return A_NORMAL;
}

}  // namespace platform
