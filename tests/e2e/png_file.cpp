/*
 * Builds a whole PNG in memory and then writes it to disk in one go. writePng packs the scanlines
 * with zlib and wraps header, pixels and end mark in chunks, in the order IHDR, IDAT, IEND that
 * the format demands. A failed compression returns before the file is opened, so an older file of
 * that name stays as it was.
 */
#include "e2e/png_file.h"

#include <zlib.h>

#include <fstream>
#include <string>
#include <vector>

namespace e2e {
namespace {

constexpr unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr unsigned char bitDepth = 8;
constexpr unsigned char truecolour = 2;
constexpr unsigned char noFilter = 0;

// PNG stores its numbers with the highest byte first, whatever the machine's own order: 720 goes
// out as 00 00 02 D0.
void appendBigEndian(std::vector<unsigned char>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<unsigned char>(value >> shift));
}

// Length, type, data and the CRC of type and data.
void appendChunk(std::vector<unsigned char>& out, const char* type, const std::vector<unsigned char>& data) {
    appendBigEndian(out, static_cast<std::uint32_t>(data.size()));
    // The CRC leaves out the length, so its start is marked only after the length has gone in.
    std::size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    uLong crc = crc32(0L, out.data() + typeAt, static_cast<uInt>(out.size() - typeAt));
    appendBigEndian(out, static_cast<std::uint32_t>(crc));
}

std::vector<unsigned char> scanlines(const RgbImage& image) {
    std::vector<unsigned char> raw;
    // A row takes one filter byte and three bytes a pixel: 1440 by 800 pixels need 800 * 4321 =
    // 3456800 bytes.
    raw.reserve(static_cast<std::size_t>(image.height) * (1 + 3 * static_cast<std::size_t>(image.width)));
    for (int y = 0; y < image.height; ++y) {
        raw.push_back(noFilter);
        for (int x = 0; x < image.width; ++x) {
            const platform::Rgb& pixel = image.at(x, y);
            raw.insert(raw.end(), {pixel.red, pixel.green, pixel.blue});
        }
    }
    return raw;
}

}  // namespace

bool writePng(const RgbImage& image, const std::filesystem::path& file) {
    std::vector<unsigned char> header;
    appendBigEndian(header, static_cast<std::uint32_t>(image.width));
    appendBigEndian(header, static_cast<std::uint32_t>(image.height));
    header.insert(header.end(), {bitDepth, truecolour, 0, 0, 0});
    std::vector<unsigned char> raw = scanlines(image);
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<unsigned char> packed(packedSize);
    // compress2 takes packedSize as the room there is and sets it to the bytes used, hence the
    // resize that follows.
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), Z_BEST_COMPRESSION) != Z_OK)
        return false;
    packed.resize(packedSize);
    std::vector<unsigned char> out(std::begin(signature), std::end(signature));
    appendChunk(out, "IHDR", header);
    appendChunk(out, "IDAT", packed);
    appendChunk(out, "IEND", {});
    std::ofstream stream(file, std::ios::binary);
    stream.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    return static_cast<bool>(stream);
}

}  // namespace e2e
