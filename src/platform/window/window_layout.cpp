#include "platform/window/window_layout.h"

#include <algorithm>

namespace platform {

int largestScaleThatFits(PixelSize area, PixelSize board) {
    if (board.width <= 0 || board.height <= 0) return 1;
    return std::max(1, std::min(area.width / board.width, area.height / board.height));
}

BoardPlacement placeBoard(PixelSize window, PixelSize board) {
    int scale = largestScaleThatFits(window, board);
    PixelSize size{board.width * scale, board.height * scale};
    return {scale, (window.width - size.width) / 2, (window.height - size.height) / 2, size};
}

PixelSize initialWindowSize(PixelSize screen, PixelSize board) {
    int scale = largestScaleThatFits(screen, board);
    return {board.width * scale, board.height * scale};
}

}  // namespace platform
