#include "platform/vga/gzip_file.h"

#include <zlib.h>

#include <cerrno>
#include <cstring>
#include <memory>

namespace platform {
namespace {

constexpr unsigned chunkBytes = 64 * 1024;

struct GzipCloser {
    void operator()(gzFile file) const { gzclose(file); }
};

std::string zlibProblem(gzFile file) {
    int code = Z_OK;
    const char* message = gzerror(file, &code);
    if (code == Z_ERRNO) return std::strerror(errno);
    return message;
}

// zlib hands out what it unpacked of a packed file that ends early and keeps
// the reason, so the end of the data is not taken for the end of the file.
bool cutShort(gzFile file) {
    int code = Z_OK;
    gzerror(file, &code);
    return code == Z_BUF_ERROR;
}

}  // namespace

FileBytes readPossiblyGzippedFile(const std::string& path, std::size_t largest) {
    errno = 0;
    std::unique_ptr<gzFile_s, GzipCloser> file(gzopen(path.c_str(), "rb"));
    if (!file) return {{}, errno ? std::strerror(errno) : "it cannot be opened"};
    FileBytes result;
    for (;;) {
        std::size_t had = result.bytes.size();
        result.bytes.resize(had + chunkBytes);
        int got = gzread(file.get(), result.bytes.data() + had, chunkBytes);
        if (got < 0) return {{}, zlibProblem(file.get())};
        result.bytes.resize(had + static_cast<std::size_t>(got));
        if (result.bytes.size() > largest) return {{}, "it holds more than " + std::to_string(largest) + " bytes"};
        if (got == 0) return cutShort(file.get()) ? FileBytes{{}, "its packed data is cut short"} : result;
    }
}

}  // namespace platform
