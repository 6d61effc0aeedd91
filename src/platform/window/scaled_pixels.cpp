#include "platform/window/scaled_pixels.h"

#include <algorithm>

namespace platform {

void scalePixels(const std::vector<std::uint32_t>& frame, int frameWidth, PixelRect part, int scale,
                 std::vector<std::uint32_t>& out) {
    const auto outWidth = static_cast<std::size_t>(part.width) * static_cast<std::size_t>(scale);
    out.resize(outWidth * static_cast<std::size_t>(part.height) * static_cast<std::size_t>(scale));
    auto written = out.begin();
    for (int row = part.top; row < part.top + part.height; ++row) {
        auto rowStart = written;
        auto source = frame.begin() + static_cast<std::ptrdiff_t>(row) * frameWidth + part.left;
        for (int column = 0; column < part.width; ++column, ++source) written = std::fill_n(written, scale, *source);
        for (int copy = 1; copy < scale; ++copy) written = std::copy(rowStart, rowStart + static_cast<std::ptrdiff_t>(outWidth), written);
    }
}

PixelRect clippedTo(PixelRect rect, int areaWidth, int areaHeight) {
    int left = std::max(rect.left, 0);
    int top = std::max(rect.top, 0);
    int right = std::min(rect.left + rect.width, areaWidth);
    int bottom = std::min(rect.top + rect.height, areaHeight);
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

}  // namespace platform
