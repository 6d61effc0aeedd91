/*
 * Works out the board's place from the window's size, the board's size and the shape alone, and
 * keeps no state. placeBoard first looks for whole-number scales; a pair of zeros means that none
 * fits and sends it on to fitted. centred then turns either result into a placement.
 */
#include "platform/window/window_layout.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr double fourByThree = 4.0 / 3.0;
// 720x400 at 3 across and 4 down is 2160x1600, a shape of 1.35, which is 1.25% off 4:3 and passes;
// 2 by 3 gives 1.2 and fails.
constexpr double shapeTolerance = 0.02;

struct Scales {
    int across = 0;
    int down = 0;
};

BoardPlacement centred(PixelSize window, PixelSize size, Scales scales) {
    return {scales.across, scales.down, (window.width - size.width) / 2, (window.height - size.height) / 2, size};
}

// The largest size of the given shape (width over height) that fits.
PixelSize fitted(PixelSize window, double shape) {
    // A 1000x800 window at 4:3 is limited by its width and gives 1000x750; std::max keeps a very
    // thin window from rounding to 0.
    if (window.width <= window.height * shape)
        return {window.width, std::max(1, static_cast<int>(std::lround(window.width / shape)))};
    return {std::max(1, static_cast<int>(std::lround(window.height * shape))), window.height};
}

Scales largestSquareScales(PixelSize window, PixelSize board) {
    // Integer division gives 0 as soon as the board is larger than the window in either direction.
    int scale = std::min(window.width / board.width, window.height / board.height);
    return {scale, scale};
}

// Of the whole-number pairs that fit, the widest whose picture is close
// enough to 4:3; none when not even the smallest such pair fits.
Scales largestFourByThreeScales(PixelSize window, PixelSize board) {
    Scales best;
    for (int across = 1; across <= window.width / board.width; ++across)
        for (int down = 1; down <= window.height / board.height; ++down) {
            double shape = static_cast<double>(board.width * across) / (board.height * down);
            if (std::abs(shape / fourByThree - 1) <= shapeTolerance && across > best.across) best = {across, down};
        }
    return best;
}

}  // namespace

BoardPlacement placeBoard(PixelSize window, PixelSize board, BoardShape shape) {
    // Keeps a zero board size out of the divisions below.
    if (board.width <= 0 || board.height <= 0 || window.width <= 0 || window.height <= 0) return {};
    bool square = shape == BoardShape::SquarePixels;
    Scales scales = square ? largestSquareScales(window, board) : largestFourByThreeScales(window, board);
    if (scales.across > 0)
        return centred(window, {board.width * scales.across, board.height * scales.down}, scales);
    double smoothedShape = square ? static_cast<double>(board.width) / board.height : fourByThree;
    return centred(window, fitted(window, smoothedShape), {});
}

PixelSize initialWindowSize(PixelSize screen, PixelSize board, BoardShape shape) {
    return placeBoard(screen, board, shape).size;
}

}  // namespace platform
