#pragma once
#include "platform/web/saved_files.h"

namespace platform::web {

// The page's IndexedDB database: one record a file, stored in one
// transaction, which the game waits for.
class IndexedDbStorage : public BrowserStorage {
public:
    std::string keepWhole(const std::string& name, const std::string& contents) override;
};

}  // namespace platform::web
