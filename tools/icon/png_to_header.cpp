// Build-time tool: the game's icon, rendered from its SVG to an 8-bit RGBA
// PNG, as a C++ header of the pixels, so that the window shows the icon
// with no image library at run time.
//   png_to_header ICON.png OUT.h
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The eight bytes that open every PNG file.
constexpr unsigned char pngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// Also the distance back to the same channel of the pixel on the left, which the row filters work
// with.
constexpr int rgbaBytes = 4;
constexpr unsigned char rgbaColourType = 6;

// Ends the program with status 1, so the functions below return only good results and their
// callers have no error to test for.
[[noreturn]] void fail(const std::string& why) {
    std::fprintf(stderr, "png_to_header: %s\n", why.c_str());
    std::exit(1);
}

// PNG stores its numbers high byte first: 00 00 01 00 is 256. Each byte is widened before its
// shift, since a high first byte would not fit a signed int.
std::uint32_t bigEndian(const unsigned char* at) {
    return std::uint32_t{at[0]} << 24 | std::uint32_t{at[1]} << 16 | std::uint32_t{at[2]} << 8 | at[3];
}

struct Image {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<unsigned char> rgba;
};

// Picks the neighbour nearest to left + up - upLeft; ties go to left, then to up, an order the PNG
// format fixes. With left 10, up 20 and upLeft 12 the estimate is 18, the distances are 8, 2 and
// 6, and up is chosen.
int paeth(int left, int up, int upLeft) {
    int estimate = left + up - upLeft;
    int toLeft = std::abs(estimate - left);
    int toUp = std::abs(estimate - up);
    int toUpLeft = std::abs(estimate - upLeft);
    if (toLeft <= toUp && toLeft <= toUpLeft) return left;
    return toUp <= toUpLeft ? up : upLeft;
}

// Each row of the inflated data is a filter byte and the filtered row.
std::vector<unsigned char> unfiltered(const std::vector<unsigned char>& data, std::size_t rowBytes, std::size_t rows) {
    std::vector<unsigned char> pixels(rowBytes * rows);
    // The loop below indexes the data without further checks, so the length has to be settled
    // first.
    if (data.size() < (rowBytes + 1) * rows) fail("the image data is short");
    for (std::size_t row = 0; row < rows; ++row) {
        const unsigned char filter = data[row * (rowBytes + 1)];
        const unsigned char* in = &data[row * (rowBytes + 1) + 1];
        unsigned char* out = &pixels[row * rowBytes];
        // The first row has nothing above it and the first pixel nothing to its left; such
        // neighbours count as 0.
        const unsigned char* above = row > 0 ? out - rowBytes : nullptr;
        for (std::size_t at = 0; at < rowBytes; ++at) {
            int left = at >= rgbaBytes ? out[at - rgbaBytes] : 0;
            int up = above ? above[at] : 0;
            int upLeft = above && at >= rgbaBytes ? above[at - rgbaBytes] : 0;
            // Neighbours come from bytes already restored, not from the filtered input, so rows
            // and bytes must be worked through in order.
            int predicted = filter == 1 ? left : filter == 2 ? up : filter == 3 ? (left + up) / 2
                          : filter == 4 ? paeth(left, up, upLeft) : 0;
            if (filter > 4) fail("unknown row filter");
            // The sum wraps at 256, as the format demands: 250 + 10 is stored as 4.
            out[at] = static_cast<unsigned char>(in[at] + predicted);
        }
    }
    return pixels;
}

Image readPng(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    // A file that cannot be opened gives no bytes and so fails the signature test below.
    std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (bytes.size() < sizeof pngSignature || !std::equal(std::begin(pngSignature), std::end(pngSignature), bytes.begin()))
        fail(path + " is not a PNG file");
    Image image;
    std::vector<unsigned char> compressed;
    // A chunk is a four-byte length, a four-byte type, the body and a four-byte checksum: 12 bytes
    // besides the body. An IHDR of 13 bytes moves the position on by 25.
    for (std::size_t at = sizeof pngSignature; at + 12 <= bytes.size();) {
        std::uint32_t length = bigEndian(&bytes[at]);
        std::string type(reinterpret_cast<const char*>(&bytes[at + 4]), 4);
        const unsigned char* body = &bytes[at + 8];
        if (at + 12 + length > bytes.size()) fail("a chunk runs past the end");
        if (type == "IHDR") {
            image.width = bigEndian(body);
            image.height = bigEndian(body + 4);
            if (body[8] != 8 || body[9] != rgbaColourType || body[12] != 0) fail("not 8-bit RGBA without interlace");
        }
        // One compressed stream may be split between IDAT chunks at any byte, so the bodies are
        // joined before inflating.
        if (type == "IDAT") compressed.insert(compressed.end(), body, body + length);
        at += 12 + length;
    }
    const std::size_t rowBytes = std::size_t{image.width} * rgbaBytes;
    // Each row has one byte more than its pixels, for the filter. A stream that inflates to more
    // than this buffer makes uncompress fail.
    std::vector<unsigned char> data((rowBytes + 1) * image.height);
    uLongf size = static_cast<uLongf>(data.size());
    if (uncompress(data.data(), &size, compressed.data(), static_cast<uLong>(compressed.size())) != Z_OK)
        fail("the image data does not inflate");
    image.rgba = unfiltered(data, rowBytes, image.height);
    return image;
}

void writeHeader(const Image& image, const std::string& path) {
    std::ofstream out(path);
    out << "#pragma once\n// Generated from packaging/chortleon.svg at build time: the window's icon.\n"
        << "#include <array>\n#include <cstdint>\n\nnamespace platform {\n\n"
        << "constexpr int iconWidth = " << image.width << ";\nconstexpr int iconHeight = " << image.height << ";\n"
        << "// Row after row, four bytes a pixel: red, green, blue, alpha.\n"
        << "constexpr std::array<std::uint8_t, " << image.rgba.size() << "> iconRgba = {\n";
    // Sixteen values, or four pixels, go on a line, and the last value takes no comma.
    for (std::size_t at = 0; at < image.rgba.size(); ++at)
        out << int{image.rgba[at]} << (at + 1 == image.rgba.size() ? "\n" : (at + 1) % 16 == 0 ? ",\n" : ",");
    out << "};\n\n}  // namespace platform\n";
    // The stream remembers an error from its opening or an earlier write, so one test here sees
    // either.
    if (!out) fail("cannot write " + path);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) fail("usage: png_to_header ICON.png OUT.h");
    writeHeader(readPng(argv[1]), argv[2]);
}
