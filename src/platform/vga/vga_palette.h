#pragma once
// The sixteen colours of the VGA text palette, as the card's DAC shows
// them, and their pixels.
#include <array>
#include <cstdint>

namespace platform {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    bool operator==(const Rgb&) const = default;
};

constexpr int vgaColourCount = 16;

// In DOS colour order: black, blue, green, cyan, red, magenta, brown, light
// grey, then their bright forms; brown is dark yellow with its green halved.
constexpr std::array<Rgb, vgaColourCount> vgaPalette = {{
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
}};

// The colour of a DOS colour number; only its low four bits count.
constexpr Rgb vgaColour(int dosColour) { return vgaPalette[static_cast<unsigned>(dosColour) % vgaColourCount]; }

// A pixel in the XRGB8888 layout: 0x00RRGGBB.
constexpr std::uint32_t xrgbPixel(Rgb colour) {
    return static_cast<std::uint32_t>(colour.red) << 16 | static_cast<std::uint32_t>(colour.green) << 8 | colour.blue;
}

}  // namespace platform
