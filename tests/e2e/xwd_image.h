#pragma once
// Screen grabs in the X Window Dump format that xwd writes: 24- and 32-bit
// true-colour pixels of either byte order, read into RGB.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/vga/vga_palette.h"

namespace e2e {

struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<platform::Rgb> pixels;  // row after row

    const platform::Rgb& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

struct XwdReading {
    std::optional<RgbImage> image;
    std::string problem;
};

XwdReading parseXwd(const std::vector<std::uint8_t>& bytes);
XwdReading readXwdFile(const std::filesystem::path& file);

}  // namespace e2e
