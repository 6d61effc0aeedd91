#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string_view>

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

// A temporary is named after the file, the game's process and a count of
// its saves ("scores.txt.4242.0.new"), so that no two saves, of one game or
// of two in the same folder, ever write the same one.
constexpr std::string_view temporaryEnding = ".new";
// Tries of the next name when one is taken (by a leftover of an earlier
// game that had the same process number, say).
constexpr int temporaryNameTries = 100;
// A temporary older than this is a leftover of a save that was killed: no
// save takes more than moments between making its temporary and renaming it.
constexpr std::time_t staleTemporarySeconds = 10 * 60;

std::atomic<unsigned long> savesStarted{0};

std::string nextTemporaryName(const std::string& path) {
    return path + "." + std::to_string(::getpid()) + "." + std::to_string(savesStarted++) + std::string(temporaryEnding);
}

bool allDigits(std::string_view text) {
    if (text.empty()) return false;
    for (char character : text)
        if (!std::isdigit(static_cast<unsigned char>(character))) return false;
    return true;
}

// Whether the name in the folder is a save's temporary for the file: the
// file's name, two numbers and the ending, or the file's name and the ending
// alone, which earlier versions of the game used.
bool isTemporaryName(std::string_view fileName, std::string_view name) {
    if (!name.starts_with(fileName) || !name.ends_with(temporaryEnding)) return false;
    std::string_view middle = name.substr(fileName.size(), name.size() - fileName.size() - temporaryEnding.size());
    if (middle.empty()) return true;
    if (!middle.starts_with('.')) return false;
    middle.remove_prefix(1);
    std::size_t dot = middle.find('.');
    return dot != std::string_view::npos && allDigits(middle.substr(0, dot)) && allDigits(middle.substr(dot + 1));
}

bool isStale(const struct stat& status) { return std::time(nullptr) - status.st_mtime > staleTemporarySeconds; }

// The folder of a host path, as a name that opens it.
std::string openableFolderOf(const std::string& path) {
    std::string folder = folderOf(path);
    return folder.empty() ? "." : folder;
}

// Clears the temporaries of killed saves. Another game's save in progress
// is left be, a link goes itself, never what it points at, and a folder of
// such a name stays, as unlinking never takes one.
void removeStaleTemporaries(const std::string& path) {
    std::string fileName = path.substr(path.rfind('/') + 1);
    DIR* entries = ::opendir(openableFolderOf(path).c_str());
    if (entries == nullptr) return;
    int folderDescriptor = ::dirfd(entries);
    while (const dirent* entry = ::readdir(entries)) {
        if (!isTemporaryName(fileName, entry->d_name)) continue;
        struct stat status{};
        if (::fstatat(folderDescriptor, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 && isStale(status))
            ::unlinkat(folderDescriptor, entry->d_name, 0);
    }
    ::closedir(entries);
}

// Made only under a name that is free, so no link is ever followed; -1 with
// errno set when it cannot be made.
int createTemporary(const std::string& path, std::string& temporary) {
    for (int attempt = 0; attempt < temporaryNameTries; ++attempt) {
        temporary = nextTemporaryName(path);
        int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (descriptor >= 0 || errno != EEXIST) return descriptor;
    }
    return -1;
}

// So that the rename itself survives a crash of the machine; a folder that
// cannot be synced costs nothing but that.
void syncFolderOf(const std::string& path) {
    int descriptor = ::open(openableFolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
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
    removeStaleTemporaries(path);
    std::string temporary;
    int descriptor = createTemporary(path, temporary);
    if (descriptor < 0) return failure("cannot make a new " + path, errno);
    int error = writeAll(descriptor, contents);
    if (error == 0 && ::fsync(descriptor) != 0) error = errno;
    if (::close(descriptor) != 0 && error == 0) error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        return failure("cannot write a new " + path, error);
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
