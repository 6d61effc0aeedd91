/*
 * Turns a window dump held in memory into rows of RGB pixels. The header is read first, as
 * big-endian words, and its fields then say where the pixels start, how long a line is and how a
 * pixel is packed. A failed check gives a reading with no image and a reason, while success gives
 * an image and an empty problem.
 */
#include "e2e/xwd_image.h"

#include <bit>
#include <fstream>
#include <iterator>

namespace e2e {
namespace {

constexpr std::size_t headerWords = 25;
constexpr std::size_t colourEntryBytes = 12;
constexpr std::uint32_t zPixmap = 2;
constexpr std::uint32_t leastSignificantFirst = 0;

// Each name is the index of a word in the header, so the order is the format's own: ColourCount is
// 19 and is read from byte 76.
enum Field {
    HeaderSize, FileVersion, PixmapFormat, PixmapDepth, Width, Height, XOffset, ByteOrder, BitmapUnit,
    BitmapBitOrder, BitmapPad, BitsPerPixel, BytesPerLine, VisualClass, RedMask, GreenMask, BlueMask,
    BitsPerRgb, ColormapEntries, ColourCount,
};

std::uint32_t bigEndianWord(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 | std::uint32_t{bytes[at + 2]} << 8 |
           bytes[at + 3];
}

// Moves the masked bits down to bit 0: pixel 0x123456 with mask 0x00FF00 gives 0x34. A zero mask
// must return early, as it would ask for a shift by all 32 bits, which C++ leaves undefined.
std::uint8_t channel(std::uint32_t pixel, std::uint32_t mask) {
    if (mask == 0) return 0;
    return static_cast<std::uint8_t>((pixel & mask) >> std::countr_zero(mask));
}

XwdReading refused(std::string why) { return {std::nullopt, "not a screen grab we read: " + why}; }

}  // namespace

XwdReading parseXwd(const std::vector<std::uint8_t>& bytes) {
    if (bytes.size() < headerWords * 4) return refused("too short for its header");
    std::uint32_t header[headerWords];
    for (std::size_t word = 0; word < headerWords; ++word) header[word] = bigEndianWord(bytes, word * 4);
    if (header[PixmapFormat] != zPixmap) return refused("not a ZPixmap");
    std::uint32_t bitsPerPixel = header[BitsPerPixel];
    if (bitsPerPixel != 24 && bitsPerPixel != 32) return refused("not 24 or 32 bits a pixel");
    std::size_t start = header[HeaderSize] + header[ColourCount] * colourEntryBytes;
    RgbImage image;
    image.width = static_cast<int>(header[Width]);
    image.height = static_cast<int>(header[Height]);
    std::size_t lineBytes = header[BytesPerLine];
    std::size_t pixelBytes = bitsPerPixel / 8;
    if (start + lineBytes * image.height > bytes.size() || pixelBytes * image.width > lineBytes)
        return refused("its pixels end early");
    bool littleEndian = header[ByteOrder] == leastSignificantFirst;
    image.pixels.reserve(static_cast<std::size_t>(image.width) * image.height);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Lines are stepped by their stored length because they may end in padding: five
            // 24-bit pixels fill 15 bytes of a 16-byte line.
            std::size_t at = start + y * lineBytes + x * pixelBytes;
            std::uint32_t pixel = 0;
            for (std::size_t byte = 0; byte < pixelBytes; ++byte) {
                // Takes the highest byte first in either order: little-endian 56 34 12 00 is read
                // from index 3 down to 0 and gives 0x00123456.
                std::size_t index = littleEndian ? pixelBytes - 1 - byte : byte;
                pixel = pixel << 8 | bytes[at + index];
            }
            image.pixels.push_back(
                {channel(pixel, header[RedMask]), channel(pixel, header[GreenMask]), channel(pixel, header[BlueMask])});
        }
    }
    return {std::move(image), {}};
}

XwdReading readXwdFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return refused("cannot open " + file.string());
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    return parseXwd(bytes);
}

}  // namespace e2e
