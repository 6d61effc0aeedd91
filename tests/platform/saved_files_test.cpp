/*
 * Runs SavedFiles over an in-memory folder and an in-memory browser storage, each of which refuses
 * when its refusal text is set. A replacement has to reach both places, and a refusal from either
 * comes back as the outcome's failure text. When the storage refuses, the folder must keep its old
 * file too.
 */
#include "platform/web/saved_files.h"

#include <gtest/gtest.h>

#include <map>

namespace platform::web {
namespace {

// A folder in memory whose replace can be made to fail.
class MemoryFolder : public Files {
public:
    std::unique_ptr<InputFile> openForReading(const std::string&) override { return nullptr; }
    bool exists(const std::string& path) override { return files.count(path) != 0; }
    ReplaceOutcome replaceWhole(const std::string& path, const std::string& contents) override {
        // A refusal returns before the map is touched, so the old contents stay.
        if (!refusal.empty()) return {refusal};
        files[path] = contents;
        return {};
    }
    std::map<std::string, std::string> files;
    std::string refusal;
};

class MemoryStorage : public BrowserStorage {
public:
    std::string keepWhole(const std::string& name, const std::string& contents) override {
        if (!refusal.empty()) return refusal;
        kept[name] = contents;
        // An empty string means the contents were kept.
        return {};
    }
    std::map<std::string, std::string> kept;
    std::string refusal;
};

struct SavedFilesTest : ::testing::Test {
    MemoryFolder folder;
    MemoryStorage storage;
    // Declared last, because it is built from the two members above.
    SavedFiles files{folder, storage};

    void SetUp() override {
        // Both places start with the same old contents, so a test can tell a replaced file from an
        // untouched one.
        folder.files["scores.txt"] = "old";
        storage.kept["scores.txt"] = "old";
    }
};

TEST_F(SavedFilesTest, AReplacedFileIsKeptInTheBrowserAndInTheFolder) {
    EXPECT_TRUE(files.replaceWhole("scores.txt", "new").done());
    EXPECT_EQ(storage.kept["scores.txt"], "new");
    EXPECT_EQ(folder.files["scores.txt"], "new");
}

TEST_F(SavedFilesTest, AStorageThatRefusesLeavesTheOldFileEverywhereAndSaysWhy) {
    storage.refusal = "QuotaExceededError";
    ReplaceOutcome outcome = files.replaceWhole("scores.txt", "new");
    EXPECT_EQ(outcome.failure, "cannot keep scores.txt in the browser's storage: QuotaExceededError");
    EXPECT_EQ(storage.kept["scores.txt"], "old");
    EXPECT_EQ(folder.files["scores.txt"], "old");
}

TEST_F(SavedFilesTest, AFolderThatRefusesSaysWhy) {
    folder.refusal = "cannot replace scores.txt: Is a directory";
    // The folder's own text already names the file and is passed on unchanged, unlike the
    // storage's bare reason.
    EXPECT_EQ(files.replaceWhole("scores.txt", "new").failure, folder.refusal);
}

}  // namespace
}  // namespace platform::web
