#include "platform/seams/files.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "support/headless_game.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TemporaryFolder;

const std::string oldScores = " 1 \r\nOld\r\n 5 \r\n";
const std::string newScores = " 1 \r\nNew\r\n 7 \r\n";
const std::string outsideText = "not the game's\n";

// The game's files in game/, beside a file outside it that a planted link
// points at.
struct GameFolder {
    GameFolder() {
        fs::create_directory(folder.path() / "game");
        folder.write("outside.txt", outsideText);
        folder.write("game/scores.txt", oldScores);
    }
    TemporaryFolder folder;
    platform::HostFiles files;
};

enum class Planted { LinkToOutsideFile, LinkToMissingOutsideFile, StaleTemporary, LinkAsTheScoreFile };

TEST(HostFilesReplacing, NoLinkIsFollowedAndWhateverStandsAtTheTemporaryNameIsReplaced) {
    for (Planted planted : {Planted::LinkToOutsideFile, Planted::LinkToMissingOutsideFile, Planted::StaleTemporary,
                            Planted::LinkAsTheScoreFile}) {
        GameFolder game;
        fs::path root = game.folder.path();
        if (planted == Planted::LinkToOutsideFile) fs::create_symlink(root / "outside.txt", root / "game/scores.txt.new");
        if (planted == Planted::LinkToMissingOutsideFile) fs::create_symlink(root / "made.txt", root / "game/scores.txt.new");
        if (planted == Planted::StaleTemporary) game.folder.write("game/scores.txt.new", std::string(5000, 'h'));
        if (planted == Planted::LinkAsTheScoreFile) {
            fs::remove(root / "game/scores.txt");
            fs::create_symlink(root / "outside.txt", root / "game/scores.txt");
        }
        int how = static_cast<int>(planted);
        EXPECT_TRUE(game.files.replaceWhole("game/scores.txt", newScores).done()) << how;
        EXPECT_EQ(game.folder.read("game/scores.txt"), newScores) << how;
        EXPECT_FALSE(fs::is_symlink(root / "game/scores.txt")) << how;
        EXPECT_EQ(game.folder.read("outside.txt"), outsideText) << "the file outside stays untouched: " << how;
        EXPECT_FALSE(fs::exists(root / "made.txt")) << how;
        EXPECT_FALSE(fs::exists(fs::symlink_status(root / "game/scores.txt.new"))) << "nothing is left beside it: " << how;
    }
}

// A file size limit makes the write fail as a full disk would, in the real
// code path.
TEST(HostFilesReplacing, AWriteThatFailsLeavesTheOldFileWholeAndSaysWhy) {
    GameFolder game;
    rlimit previous{};
    getrlimit(RLIMIT_FSIZE, &previous);
    rlimit tiny = previous;
    tiny.rlim_cur = 4;
    auto previousHandler = signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    platform::ReplaceOutcome outcome = game.files.replaceWhole("game/scores.txt", newScores);
    setrlimit(RLIMIT_FSIZE, &previous);
    signal(SIGXFSZ, previousHandler);
    EXPECT_EQ(outcome.failure, "cannot write game/scores.txt.new: File too large");
    EXPECT_EQ(game.folder.read("game/scores.txt"), oldScores);
    EXPECT_FALSE(game.folder.exists("game/scores.txt.new"));
}

// Saves killed at random moments, most of them while the new file is being
// written beside the old one.
TEST(HostFilesReplacing, SavesKilledAtAnyMomentLeaveTheWholeOldOrTheWholeNewFile) {
    constexpr int kills = 200;
    const std::string oldText(64 * 1024, 'o'), newText(64 * 1024, 'n');
    TemporaryFolder folder;
    folder.write("scores.txt", oldText);
    std::mt19937 random(20240607);
    int leftBehind = 0;
    for (int round = 0; round < kills; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            platform::HostFiles files;
            ssize_t told = write(ready[1], "s", 1);
            for (bool flip = (told != 1);; flip = !flip) files.replaceWhole("scores.txt", flip ? oldText : newText);
        }
        close(ready[1]);
        char started = 0;
        ASSERT_EQ(read(ready[0], &started, 1), 1);
        close(ready[0]);
        usleep(std::uniform_int_distribution<useconds_t>(0, 3000)(random));
        kill(saver, SIGKILL);
        int status = 0;
        waitpid(saver, &status, 0);
        std::string now = folder.read("scores.txt");
        ASSERT_TRUE(now == oldText || now == newText) << "kill " << round << " left " << now.size() << " bytes";
        if (folder.exists("scores.txt.new")) ++leftBehind;
    }
    RecordProperty("killsThatLeftATemporary", leftBehind);
    std::printf("%d of %d kills left a half-made temporary beside the score file\n", leftBehind, kills);
    platform::HostFiles files;
    EXPECT_TRUE(files.replaceWhole("scores.txt", "after").done()) << "a stale temporary never stops a save";
    EXPECT_EQ(folder.read("scores.txt"), "after");
    EXPECT_FALSE(folder.exists("scores.txt.new"));
}

}  // namespace
