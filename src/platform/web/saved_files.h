#pragma once
// The game's files in a page: the bundled folder (jokes.dat, wavs/) is the
// page's own file system, which is gone when the tab closes; the files the
// game writes (scores.txt) are also kept in the browser's storage, from
// which the page puts them back into the folder at the next visit.
#include <string>
#include <vector>

#include "platform/seams/files.h"

namespace platform::web {

// The browser's storage of whole files: each one is stored in one step (one
// IndexedDB transaction), so a tab closed during a save leaves the whole old
// file or the whole new one.
class BrowserStorage {
public:
    virtual ~BrowserStorage() = default;
    // "" once the file is stored, else why not.
    virtual std::string keepWhole(const std::string& name, const std::string& contents) = 0;
};

class SavedFiles : public Files {
public:
    SavedFiles(Files& folder, BrowserStorage& storage) : folder_(folder), storage_(storage) {}

    std::unique_ptr<InputFile> openForReading(const std::string& path) override { return folder_.openForReading(path); }
    bool exists(const std::string& path) override { return folder_.exists(path); }
    // Stored in the browser first: when the storage refuses it, the old file
    // stays, in the storage and in the folder alike.
    ReplaceOutcome replaceWhole(const std::string& path, const std::string& contents) override;

private:
    Files& folder_;
    BrowserStorage& storage_;
};

}  // namespace platform::web
