#include "platform/web/canvas_layout.h"

#include <algorithm>
#include <cmath>

namespace platform::web {
namespace {

// A ratio the browser does not give (0, or none at all) counts as 1.
double usableRatio(double devicePixelRatio) {
    return std::isfinite(devicePixelRatio) && devicePixelRatio > 0 ? devicePixelRatio : 1.0;
}

// Screen pixels the tab spans; the browser rounds its own sizes, so a size
// within a hundredth of a whole pixel counts as that pixel.
int screenPixels(double cssPixels, double ratio) {
    constexpr double roundingSlack = 0.01;
    return static_cast<int>(std::floor(std::max(0.0, cssPixels) * ratio + roundingSlack));
}

}  // namespace

CanvasLayout layOutCanvas(double tabCssWidth, double tabCssHeight, double devicePixelRatio, int frameWidth,
                          int frameHeight) {
    double ratio = usableRatio(devicePixelRatio);
    int scale = 1;
    if (frameWidth > 0 && frameHeight > 0)
        scale = std::max(1, std::min(screenPixels(tabCssWidth, ratio) / frameWidth,
                                     screenPixels(tabCssHeight, ratio) / frameHeight));
    return {scale, frameWidth * scale / ratio, frameHeight * scale / ratio};
}

}  // namespace platform::web
