/*
 * Hands a file to the page to store and turns its zero or nonzero answer into "" or a reason.
 */
#include "platform/web/indexed_db_storage.h"

#include "platform/web/page_imports.h"

namespace platform::web {

std::string IndexedDbStorage::keepWhole(const std::string& name, const std::string& contents) {
    if (chortleon_page_store_file(name.c_str(), contents.data(), contents.size()) == 0) return {};
    return "the transaction did not complete";
}

}  // namespace platform::web
