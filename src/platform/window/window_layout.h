#pragma once
// Where the board stands in a window: magnified by the largest whole
// number that fits, so every dot stays a square of equal pixels, and
// centred, with black borders around it.
namespace platform {

struct PixelSize {
    int width = 0;
    int height = 0;
    bool operator==(const PixelSize&) const = default;
};

struct BoardPlacement {
    int scale = 1;
    int left = 0;  // the board's top-left corner in the window
    int top = 0;
    PixelSize size;  // the board's size in window pixels
    bool operator==(const BoardPlacement&) const = default;
};

// The largest whole magnification at which the board fits in the area, at
// least 1.
int largestScaleThatFits(PixelSize area, PixelSize board);

// In a window smaller than the board at scale 1 the board still stands
// centred, and its edges are cut off evenly.
BoardPlacement placeBoard(PixelSize window, PixelSize board);

// The window a screen (its usable area) opens at: the board at the largest
// whole scale that fits there.
PixelSize initialWindowSize(PixelSize screen, PixelSize board);

}  // namespace platform
