#pragma once
// Files held in memory, so a fuzz target hands the game's readers its input
// as a file without touching the disk.
#include <map>
#include <string>

#include "platform/seams/files.h"

namespace fuzzing {

class MemoryFiles : public platform::Files {
public:
    void put(const std::string& path, std::string contents) { files_[path] = std::move(contents); }
    void clear() { files_.clear(); }
    // The file's contents, or nullptr when there is no such file.
    const std::string* contentsOf(const std::string& path) const;

    std::unique_ptr<platform::InputFile> openForReading(const std::string& path) override;
    bool exists(const std::string& path) override { return files_.count(path) != 0; }
    platform::ReplaceOutcome replaceWhole(const std::string& path, const std::string& contents) override;

private:
    std::map<std::string, std::string> files_;
};

}  // namespace fuzzing
