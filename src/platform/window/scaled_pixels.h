#pragma once
// Magnifying part of the board's frame by a whole number: each pixel
// becomes a square of scale x scale equal pixels.
#include <cstdint>
#include <vector>

namespace platform {

struct PixelRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const PixelRect&) const = default;
};

// The part of the frame (row after row, frameWidth pixels a row) magnified,
// into out: (part.width * scale) pixels a row.
void scalePixels(const std::vector<std::uint32_t>& frame, int frameWidth, PixelRect part, int scale,
                 std::vector<std::uint32_t>& out);

// The part of the rect that lies inside an area of the given size (at 0, 0);
// width or height 0 when none does.
PixelRect clippedTo(PixelRect rect, int areaWidth, int areaHeight);

}  // namespace platform
