#pragma once
#include "platform/seams/files.h"

namespace platform {

// Files of the host's file system, named relative to the current directory.
class HostFiles : public Files {
public:
    std::unique_ptr<InputFile> openForReading(const std::string& path) override;
    bool exists(const std::string& path) override;
    // The new text goes to path + ".new", which is always created afresh:
    // whatever stands under that name (a file left by a save that was
    // killed, a planted link) is removed first, and the file is made only if
    // the name is free, so no link is ever followed.
    ReplaceOutcome replaceWhole(const std::string& path, const std::string& contents) override;
};

}  // namespace platform
