#pragma once
#include "platform/seams/files.h"

namespace platform {

// Files of the host's file system, named relative to the current directory.
class HostFiles : public Files {
public:
    std::unique_ptr<InputFile> openForReading(const std::string& path) override;
    bool exists(const std::string& path) override;
    // The new text goes to a temporary beside the file whose name no other
    // save uses, made only where that name is free, so no link is ever
    // followed. Temporaries that killed saves left behind are cleared once
    // they are old enough that no save can still be writing them.
    ReplaceOutcome replaceWhole(const std::string& path, const std::string& contents) override;
};

}  // namespace platform
