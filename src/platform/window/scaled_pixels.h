#pragma once
// Magnifying part of the board's frame: by whole numbers, each pixel
// becoming a rectangle of equal pixels, or smoothed to any size, each
// window pixel the average of the frame's pixels it covers.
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

// The part of the frame (row after row, frameWidth pixels a row) magnified
// across and down, into out: (part.width * across) pixels a row.
void scalePixels(const std::vector<std::uint32_t>& frame, int frameWidth, PixelRect part, int across, int down,
                 std::vector<std::uint32_t>& out);

// The whole frame of frameWidth x frameHeight XRGB8888 pixels resampled to
// outWidth x outHeight, each pixel weighted by the share of the area it
// covers: an area of one colour keeps that colour exactly, and only the
// pixels on a boundary mix.
void smoothPixels(const std::vector<std::uint32_t>& frame, int frameWidth, int frameHeight, int outWidth, int outHeight,
                  std::vector<std::uint32_t>& out);

// The part of the rect that lies inside an area of the given size (at 0, 0);
// width or height 0 when none does.
PixelRect clippedTo(PixelRect rect, int areaWidth, int areaHeight);

}  // namespace platform
