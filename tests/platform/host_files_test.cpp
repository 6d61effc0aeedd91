#include "platform/seams/files.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <random>
#include <set>
#include <vector>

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

// Everything in the folder but the given names: what a save left behind.
std::vector<std::string> leftBeside(const fs::path& folder, const std::set<std::string>& expected) {
    std::vector<std::string> left;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (!expected.contains(entry.path().filename().string())) left.push_back(entry.path().filename().string());
    return left;
}

// Sets a file's (or a link's own) modification time that far in the past.
void makeOlder(const fs::path& path, std::chrono::seconds age) {
    timespec times[2];
    ::clock_gettime(CLOCK_REALTIME, &times[0]);
    times[0].tv_sec -= age.count();
    times[1] = times[0];
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

constexpr std::chrono::seconds anHourAgo{3600};

enum class Planted { LinkToOutsideFile, LinkToMissingOutsideFile, LinkAsTheScoreFile };

// Links at the names a save's temporaries take (left there long ago, so
// that the save clears them) and a link as the score file itself.
TEST(HostFilesReplacing, NoLinkIsFollowed) {
    for (Planted planted : {Planted::LinkToOutsideFile, Planted::LinkToMissingOutsideFile, Planted::LinkAsTheScoreFile}) {
        GameFolder game;
        fs::path root = game.folder.path();
        for (const char* name : {"game/scores.txt.new", "game/scores.txt.1.0.new"}) {
            if (planted == Planted::LinkToOutsideFile) fs::create_symlink(root / "outside.txt", root / name);
            if (planted == Planted::LinkToMissingOutsideFile) fs::create_symlink(root / "made.txt", root / name);
            if (planted != Planted::LinkAsTheScoreFile) makeOlder(root / name, anHourAgo);
        }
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
        EXPECT_EQ(leftBeside(root / "game", {"scores.txt"}), std::vector<std::string>{}) << how;
    }
}

// Another game in the same folder may be saving right now: its temporary is
// kept while it is fresh, and only once it is old enough to be a leftover of
// a killed save is it cleared. Names not of a save's own are never touched.
TEST(HostFilesReplacing, OnlyStaleTemporariesOfSavesAreCleared) {
    enum class Kind { File, DanglingLink, Folder };
    struct Case {
        const char* name;
        Kind kind;
        bool stale;
        bool cleared;
    };
    for (const Case& c : {Case{"scores.txt.4242.0.new", Kind::File, false, false},
                          Case{"scores.txt.4242.0.new", Kind::File, true, true},
                          Case{"scores.txt.4242.17.new", Kind::DanglingLink, true, true},
                          Case{"scores.txt.4242.3.new", Kind::Folder, true, false},
                          Case{"scores.txt.new", Kind::File, false, false}, Case{"scores.txt.new", Kind::File, true, true},
                          Case{"scores.txt.4242.new", Kind::File, true, false},
                          Case{"scores.txt.x.0.new", Kind::File, true, false}, Case{"scores.txt.bak", Kind::File, true, false},
                          Case{"jokes.dat.1.0.new", Kind::File, true, false},
                          Case{"scores.txt.1.0.new.old", Kind::File, true, false}}) {
        GameFolder game;
        fs::path planted = game.folder.path() / "game" / c.name;
        if (c.kind == Kind::File) game.folder.write(std::string("game/") + c.name, "another game's scores");
        if (c.kind == Kind::DanglingLink) fs::create_symlink(game.folder.path() / "missing.txt", planted);
        if (c.kind == Kind::Folder) fs::create_directory(planted);
        if (c.stale) makeOlder(planted, anHourAgo);
        std::string what = std::string(c.name) + " of kind " + std::to_string(static_cast<int>(c.kind)) +
                           (c.stale ? ", stale" : ", fresh");
        EXPECT_TRUE(game.files.replaceWhole("game/scores.txt", newScores).done()) << what;
        EXPECT_EQ(game.folder.read("game/scores.txt"), newScores) << what;
        EXPECT_EQ(fs::exists(fs::symlink_status(planted)), !c.cleared) << what;
        std::set<std::string> expected{"scores.txt"};
        if (!c.cleared) expected.insert(c.name);
        EXPECT_EQ(leftBeside(game.folder.path() / "game", expected), std::vector<std::string>{}) << what;
    }
}

// Two games in one folder quit and save at the same moment, again and
// again: each save that says it is done did replace the file with its own
// text whole, and none is undone by the other game's save.
TEST(HostFilesReplacing, TwoGamesSavingAtOnceEachTellTheTruth) {
    constexpr int savesEach = 300;
    TemporaryFolder folder;
    folder.write("scores.txt", oldScores);
    int start[2];
    ASSERT_EQ(pipe(start), 0);
    std::vector<pid_t> games;
    for (const std::string& text : {std::string(4096, 'a'), std::string(4096, 'b')}) {
        pid_t game = fork();
        ASSERT_GE(game, 0);
        if (game == 0) {
            close(start[1]);
            char go = 0;
            ssize_t started = read(start[0], &go, 1);
            platform::HostFiles files;
            int failed = started == 1 ? 0 : 1;
            for (int save = 0; save < savesEach; ++save) {
                if (!files.replaceWhole("scores.txt", text).done()) ++failed;
                std::string now = folder.read("scores.txt");
                if (now != std::string(4096, 'a') && now != std::string(4096, 'b')) ++failed;
            }
            _exit(std::min(failed, 255));
        }
        games.push_back(game);
    }
    close(start[0]);
    ASSERT_EQ(write(start[1], "gg", 2), 2);
    close(start[1]);
    for (pid_t game : games) {
        int status = 0;
        ASSERT_EQ(waitpid(game, &status, 0), game);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "saves of " << savesEach << " that failed or found the file not whole";
    }
    EXPECT_EQ(leftBeside(folder.path(), {"scores.txt"}), std::vector<std::string>{});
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
    EXPECT_EQ(outcome.failure, "cannot write a new game/scores.txt: File too large");
    EXPECT_EQ(game.folder.read("game/scores.txt"), oldScores);
    EXPECT_EQ(leftBeside(game.folder.path() / "game", {"scores.txt"}), std::vector<std::string>{});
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
        if (!leftBeside(folder.path(), {"scores.txt"}).empty()) ++leftBehind;
        for (const std::string& left : leftBeside(folder.path(), {"scores.txt"})) makeOlder(folder.path() / left, anHourAgo);
    }
    RecordProperty("killsThatLeftATemporary", leftBehind);
    std::printf("%d of %d kills left a half-made temporary beside the score file\n", leftBehind, kills);
    platform::HostFiles files;
    EXPECT_TRUE(files.replaceWhole("scores.txt", "after").done()) << "a stale temporary never stops a save";
    EXPECT_EQ(folder.read("scores.txt"), "after");
    EXPECT_EQ(leftBeside(folder.path(), {"scores.txt"}), std::vector<std::string>{}) << "the stale ones are cleared";
}

}  // namespace
