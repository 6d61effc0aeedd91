#pragma once
// Files as the game uses them: sequential byte reads from a file opened for
// reading, positioning to an offset, and whole files written at once.
#include <cstddef>
#include <memory>
#include <string>

namespace platform {

class InputFile {
public:
    virtual ~InputFile() = default;
    // The next byte, or -1 at the end of the file or on a read error.
    virtual int readByte() = 0;
    // The byte readByte would give next, without taking it.
    virtual int peekByte() = 0;
    // Fills count bytes, those past the end of the file with zeros; returns
    // how many were really read from the file.
    virtual std::size_t readZeroFilled(char* buffer, std::size_t count) = 0;
    virtual bool seek(long offset) = 0;
    // True once a read failed for a reason other than the end of the file.
    virtual bool failed() const = 0;
};

// What became of replacing a file: nothing to say when it was done, else
// why not ("cannot replace scores.txt: Is a directory").
struct ReplaceOutcome {
    std::string failure;
    bool done() const { return failure.empty(); }
};

class Files {
public:
    virtual ~Files() = default;
    // nullptr when the file cannot be opened. Closing is the pointer's end.
    virtual std::unique_ptr<InputFile> openForReading(const std::string& path) = 0;
    virtual bool exists(const std::string& path) = 0;
    // Replaces the file with contents in one step: the new text is written
    // beside it and moved into place only when complete, so a failure leaves
    // the old file whole.
    virtual ReplaceOutcome replaceWhole(const std::string& path, const std::string& contents) = 0;
};

// A DOS file name such as "wavs\\splat.wav" with the host's separator.
inline std::string hostPath(std::string dosPath) {
    for (char& character : dosPath)
        if (character == '\\') character = '/';
    return dosPath;
}

// The folder part of a host path ("" for the current directory).
inline std::string folderOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

}  // namespace platform
