#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/system/host_files.h"

namespace platform {
namespace {

// Reads byte by byte through the stream's buffer without taking its lock
// each time (one thread reads), and keeps a peeked byte itself, so that a
// reader passing over a very long item does not crawl.
class HostInputFile : public InputFile {
public:
    explicit HostInputFile(std::FILE* file) : file_(file) {}
    ~HostInputFile() override { std::fclose(file_); }

    int readByte() override {
        int byte = peekByte();
        peeked_ = nothingPeeked;
        return byte;
    }

    int peekByte() override {
        if (peeked_ == nothingPeeked) {
            int byte = getc_unlocked(file_);
            if (byte == EOF && std::ferror(file_)) failed_ = true;
            peeked_ = byte == EOF ? -1 : byte;
        }
        return peeked_;
    }

    std::size_t readZeroFilled(char* buffer, std::size_t count) override {
        std::size_t got = 0;
        if (count > 0 && peeked_ >= 0) buffer[got++] = static_cast<char>(readByte());
        if (peeked_ != -1) got += std::fread(buffer + got, 1, count - got, file_);
        peeked_ = nothingPeeked;
        if (got < count) {
            if (std::ferror(file_)) failed_ = true;
            std::memset(buffer + got, 0, count - got);
        }
        return got;
    }

    bool seek(long offset) override {
        peeked_ = nothingPeeked;
        return std::fseek(file_, offset, SEEK_SET) == 0;
    }
    bool failed() const override { return failed_; }

private:
    static constexpr int nothingPeeked = -2;
    std::FILE* file_;
    int peeked_ = nothingPeeked;
    bool failed_ = false;
};

// errno after a failed write: 0 when the write only stopped short.
int writeAll(int descriptor, const std::string& contents) {
    std::size_t written = 0;
    while (written < contents.size()) {
        ssize_t count = ::write(descriptor, contents.data() + written, contents.size() - written);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return count < 0 ? errno : ENOSPC;
        written += static_cast<std::size_t>(count);
    }
    return 0;
}

ReplaceOutcome failure(const std::string& what, int error) { return {what + ": " + std::strerror(error)}; }

// So that the rename itself survives a crash of the machine; a folder that
// cannot be synced costs nothing but that.
void syncFolderOf(const std::string& path) {
    std::string folder = folderOf(path);
    int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

}  // namespace

std::unique_ptr<InputFile> HostFiles::openForReading(const std::string& path) {
    struct stat status{};
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return nullptr;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return nullptr;
    return std::make_unique<HostInputFile>(file);
}

bool HostFiles::exists(const std::string& path) {
    struct stat status{};
    return ::stat(path.c_str(), &status) == 0;
}

ReplaceOutcome HostFiles::replaceWhole(const std::string& path, const std::string& contents) {
    std::string temporary = path + ".new";
    ::unlink(temporary.c_str());  // a link goes, not what it points at; a folder stays and fails below
    int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (descriptor < 0) return failure("cannot create " + temporary, errno);
    int error = writeAll(descriptor, contents);
    if (error == 0 && ::fsync(descriptor) != 0) error = errno;
    if (::close(descriptor) != 0 && error == 0) error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        return failure("cannot write " + temporary, error);
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        error = errno;
        ::unlink(temporary.c_str());
        return failure("cannot replace " + path, error);
    }
    syncFolderOf(path);
    return {};
}

}  // namespace platform
