#pragma once
// The whole of a file that may be gzip-compressed: zlib reads plain files
// as they are.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct FileBytes {
    std::vector<std::uint8_t> bytes;
    std::string problem;  // why the file could not be read, else empty
};

// Refuses a file that unpacks to more than largest bytes, so that a small
// compressed file cannot fill the memory, and a packed file that ends before
// its packed data does.
FileBytes readPossiblyGzippedFile(const std::string& path, std::size_t largest);

}  // namespace platform
