#pragma once
// A file that never ends: its opening bytes, then one byte over and over.
// It counts what was taken, to show how far a reader went.
#include <string>

#include "platform/seams/files.h"

namespace testing_support {

class EndlessFile : public platform::InputFile {
public:
    EndlessFile(std::string opening, char filler) : opening_(std::move(opening)), filler_(filler) {}

    int readByte() override {
        int byte = peekByte();
        ++taken_;
        return byte;
    }
    int peekByte() override {
        return static_cast<unsigned char>(taken_ < opening_.size() ? opening_[taken_] : filler_);
    }
    std::size_t readZeroFilled(char* buffer, std::size_t count) override {
        for (std::size_t index = 0; index < count; ++index) buffer[index] = static_cast<char>(readByte());
        return count;
    }
    bool seek(long offset) override {
        taken_ = static_cast<std::size_t>(offset);
        return true;
    }
    bool failed() const override { return false; }

    std::size_t bytesTaken() const { return taken_; }

private:
    std::string opening_;
    char filler_;
    std::size_t taken_ = 0;
};

}  // namespace testing_support
