#pragma once
// Where the board's canvas stands in the tab: its frame of VGA dots
// magnified by the largest whole number of the screen's own pixels that
// fits the tab (devicePixelRatio of them to a CSS pixel), so every dot is a
// square of equal pixels on any screen, and centred on black by the page.
namespace platform::web {

struct CanvasLayout {
    int scale = 1;            // screen pixels a dot, each way
    double cssWidth = 0;      // the canvas's size in CSS pixels
    double cssHeight = 0;
    bool operator==(const CanvasLayout&) const = default;
};

// The tab's inner size in CSS pixels, the screen pixels to a CSS pixel, and
// the frame's size in dots. A tab too small for scale 1 still gets scale 1.
CanvasLayout layOutCanvas(double tabCssWidth, double tabCssHeight, double devicePixelRatio, int frameWidth,
                          int frameHeight);

}  // namespace platform::web
