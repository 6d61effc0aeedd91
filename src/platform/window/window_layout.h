#pragma once
// Where the board stands in a window, centred with black borders around
// it: magnified by the largest whole numbers that fit, so every dot stays a
// rectangle of equal pixels; smoothed to the size that fits only where no
// whole magnification does.
namespace platform {

struct PixelSize {
    int width = 0;
    int height = 0;
    bool operator==(const PixelSize&) const = default;
};

// Square pixels (a dot as wide as it is tall), or the 4:3 picture a VGA text
// screen gave on the monitors of its day.
enum class BoardShape { SquarePixels, FourByThree };

struct BoardPlacement {
    // The window pixels a dot takes across and down; both 0 when the board
    // is smoothed to its size instead.
    int across = 1;
    int down = 1;
    int left = 0;  // the board's top-left corner in the window
    int top = 0;
    PixelSize size;  // the board's size in window pixels
    bool operator==(const BoardPlacement&) const = default;

    bool smoothed() const { return across == 0; }
};

// Square pixels: the largest scale that fits, or the board smoothed down to
// the window's size when even scale 1 does not fit. 4:3: the largest
// whole-number pair whose picture is within 2% of 4:3 (3 across and 4 down
// for 720x400), or the board smoothed to 4:3 when none fits.
BoardPlacement placeBoard(PixelSize window, PixelSize board, BoardShape shape = BoardShape::SquarePixels);

// The window a screen (its usable area) opens at: the board as it would be
// placed on the whole of it.
PixelSize initialWindowSize(PixelSize screen, PixelSize board, BoardShape shape = BoardShape::SquarePixels);

}  // namespace platform
