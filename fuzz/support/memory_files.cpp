/*
 * Keeps whole files as strings in a map and reads them through a cursor. Each reader owns its
 * copy, so it can outlive the map entry. Its reads share one position, which seek may put past the
 * end, where they find nothing.
 */
#include "support/memory_files.h"

#include <algorithm>
#include <cstring>

namespace fuzzing {
namespace {

// Reads a copy of the contents, so a file written while this one is open
// does not change what it reads.
class MemoryInputFile : public platform::InputFile {
public:
    explicit MemoryInputFile(std::string contents) : contents_(std::move(contents)) {}

    int readByte() override {
        int byte = peekByte();
        if (byte >= 0) ++position_;
        return byte;
    }
    int peekByte() override {
        // The cast keeps a 0xFF byte at 255, distinct from the -1 that means the end.
        return position_ < contents_.size() ? static_cast<unsigned char>(contents_[position_]) : -1;
    }
    std::size_t readZeroFilled(char* buffer, std::size_t count) override {
        // Past the end, a bare subtraction would wrap to a huge size. With 5 bytes, position 3 and
        // count 4, two bytes are copied and two zeroed.
        std::size_t available = position_ < contents_.size() ? contents_.size() - position_ : 0;
        std::size_t got = std::min(count, available);
        if (got > 0) std::memcpy(buffer, contents_.data() + position_, got);
        std::memset(buffer + got, 0, count - got);
        position_ += got;
        return got;
    }
    bool seek(long offset) override {
        if (offset < 0) return false;
        position_ = static_cast<std::size_t>(offset);
        return true;
    }
    bool failed() const override { return false; }

private:
    std::string contents_;
    std::size_t position_ = 0;
};

}  // namespace

const std::string* MemoryFiles::contentsOf(const std::string& path) const {
    auto found = files_.find(path);
    // The pointer lasts until the entry is erased; replacing the file changes the string behind
    // it.
    return found == files_.end() ? nullptr : &found->second;
}

std::unique_ptr<platform::InputFile> MemoryFiles::openForReading(const std::string& path) {
    const std::string* contents = contentsOf(path);
    if (!contents) return nullptr;
    return std::make_unique<MemoryInputFile>(*contents);
}

platform::ReplaceOutcome MemoryFiles::replaceWhole(const std::string& path, const std::string& contents) {
    files_[path] = contents;
    return {};
}

}  // namespace fuzzing
