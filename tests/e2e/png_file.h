#pragma once
// Writing an RGB image as a PNG file (8 bits a channel, no filtering),
// compressed with zlib: how the README's screenshot is made.
#include <filesystem>

#include "e2e/xwd_image.h"

namespace e2e {

// False when the file could not be written.
bool writePng(const RgbImage& image, const std::filesystem::path& file);

}  // namespace e2e
