/*
 * Saves a file to the browser's storage and then to the folder, leaving the folder untouched after
 * a refusal.
 */
#include "platform/web/saved_files.h"

namespace platform::web {

ReplaceOutcome SavedFiles::replaceWhole(const std::string& path, const std::string& contents) {
    std::string refusal = storage_.keepWhole(path, contents);
    if (!refusal.empty()) return {"cannot keep " + path + " in the browser's storage: " + refusal};
    return folder_.replaceWhole(path, contents);
}

}  // namespace platform::web
