/*
 * Resizes frames of packed 32-bit pixels in two ways. scalePixels repeats whole pixels, so colours
 * pass through untouched; smoothPixels splits them into channels and averages along one axis at a
 * time, with weights sharesAlong works out once per axis. Both resize the caller's out vector to
 * fit. clippedTo stands apart and only cuts a rectangle to an area.
 */
#include "platform/window/scaled_pixels.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace platform {
namespace {

constexpr int channels = 3;  // red, green, blue of XRGB8888, from the top byte down

struct Share {
    int source = 0;
    float weight = 0;
};

// For each of the `to` pixels along an axis, the `from` pixels it covers
// and the part of it each covers.
std::vector<std::vector<Share>> sharesAlong(int from, int to) {
    std::vector<std::vector<Share>> shares(static_cast<std::size_t>(to));
    // From 3 pixels to 2 the step is 1.5: output 0 spans 0 to 1.5, so source 0 weighs 1 / 1.5 =
    // 0.667 and source 1 weighs 0.333.
    const double step = static_cast<double>(from) / to;
    for (int at = 0; at < to; ++at) {
        const double start = at * step;
        // The cap stops a product rounded up past the edge from naming a source pixel beyond the
        // last.
        const double end = std::min<double>(from, (at + 1) * step);
        for (int source = static_cast<int>(start); source < end; ++source) {
            double covered = std::min<double>(end, source + 1) - std::max<double>(start, source);
            // Divided by the step, the weights of one output pixel add up to 1, apart from
            // rounding.
            if (covered > 0) shares[static_cast<std::size_t>(at)].push_back({source, static_cast<float>(covered / step)});
        }
    }
    return shares;
}

int channelOf(std::uint32_t pixel, int channel) { return static_cast<int>(pixel >> (16 - 8 * channel) & 0xFF); }

std::uint32_t pixelOf(const std::array<float, channels>& value) {
    std::uint32_t pixel = 0;
    for (int channel = 0; channel < channels; ++channel) {
        // Rounding to the nearest level absorbs float error, so 254.9999 becomes 255 again; the
        // clamp keeps a level from spilling into the next channel's bits.
        auto level = static_cast<std::uint32_t>(std::clamp(std::lround(value[channel]), 0L, 255L));
        pixel |= level << (16 - 8 * channel);
    }
    return pixel;
}

}  // namespace

// The part must lie within the frame, since no index is checked here.
void scalePixels(const std::vector<std::uint32_t>& frame, int frameWidth, PixelRect part, int across, int down,
                 std::vector<std::uint32_t>& out) {
    const auto outWidth = static_cast<std::size_t>(part.width) * static_cast<std::size_t>(across);
    out.resize(outWidth * static_cast<std::size_t>(part.height) * static_cast<std::size_t>(down));
    auto written = out.begin();
    for (int row = part.top; row < part.top + part.height; ++row) {
        auto rowStart = written;
        auto source = frame.begin() + static_cast<std::ptrdiff_t>(row) * frameWidth + part.left;
        for (int column = 0; column < part.width; ++column, ++source) written = std::fill_n(written, across, *source);
        // The first output row is built pixel by pixel; the other down - 1 rows are copies of it.
        for (int copy = 1; copy < down; ++copy) written = std::copy(rowStart, rowStart + static_cast<std::ptrdiff_t>(outWidth), written);
    }
}

// Across first, into rows of float channels, then down.
void smoothPixels(const std::vector<std::uint32_t>& frame, int frameWidth, int frameHeight, int outWidth, int outHeight,
                  std::vector<std::uint32_t>& out) {
    const auto columnShares = sharesAlong(frameWidth, outWidth);
    const auto rowShares = sharesAlong(frameHeight, outHeight);
    const auto width = static_cast<std::size_t>(outWidth);
    // Already as wide as the output but still as high as the frame; kept in floats so that levels
    // are rounded only once, at the end.
    std::vector<std::array<float, channels>> acrossDone(width * static_cast<std::size_t>(frameHeight));
    for (int row = 0; row < frameHeight; ++row)
        for (std::size_t column = 0; column < width; ++column) {
            std::array<float, channels> sum{};
            for (const Share& share : columnShares[column]) {
                std::uint32_t pixel = frame[static_cast<std::size_t>(row) * static_cast<std::size_t>(frameWidth) +
                                            static_cast<std::size_t>(share.source)];
                for (int channel = 0; channel < channels; ++channel) sum[channel] += share.weight * channelOf(pixel, channel);
            }
            acrossDone[static_cast<std::size_t>(row) * width + column] = sum;
        }
    out.resize(width * static_cast<std::size_t>(outHeight));
    for (std::size_t row = 0; row < rowShares.size(); ++row)
        for (std::size_t column = 0; column < width; ++column) {
            std::array<float, channels> sum{};
            for (const Share& share : rowShares[row]) {
                const auto& value = acrossDone[static_cast<std::size_t>(share.source) * width + column];
                for (int channel = 0; channel < channels; ++channel) sum[channel] += share.weight * value[channel];
            }
            out[row * width + column] = pixelOf(sum);
        }
}

PixelRect clippedTo(PixelRect rect, int areaWidth, int areaHeight) {
    int left = std::max(rect.left, 0);
    int top = std::max(rect.top, 0);
    int right = std::min(rect.left + rect.width, areaWidth);
    int bottom = std::min(rect.top + rect.height, areaHeight);
    // A rect wholly outside gives a negative extent: left 50 and width 10 in an area 40 wide give
    // 40 - 50 = -10, returned as 0.
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

}  // namespace platform
