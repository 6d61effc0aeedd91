// Saving the scores when write() does less than asked: it may stop short or
// be interrupted by a signal before writing anything, and the file must
// still come out whole. This test program puts its own write() in front of
// the C library's, so that the save's writes can be cut short on demand.
#include <gtest/gtest.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <deque>
#include <filesystem>
#include <string>

#include "game/score_file.h"
#include "platform/system/host_files.h"
#include "support/headless_game.h"

namespace {

// What the next writes do: give at most this many bytes, or fail with errno.
struct WriteStep {
    enum Kind { AtMost, Fail } kind;
    std::size_t value;  // bytes for AtMost, errno for Fail
};
std::deque<WriteStep> plannedWrites;

}  // namespace

extern "C" ssize_t write(int descriptor, const void* bytes, std::size_t count) {
    if (!plannedWrites.empty()) {
        WriteStep step = plannedWrites.front();
        plannedWrites.pop_front();
        if (step.kind == WriteStep::Fail) {
            errno = static_cast<int>(step.value);
            return -1;
        }
        count = std::min(count, step.value);
    }
    return syscall(SYS_write, descriptor, bytes, count);
}

namespace {

using testing_support::TemporaryFolder;

constexpr WriteStep interrupted{WriteStep::Fail, EINTR};
WriteStep atMost(std::size_t bytes) { return {WriteStep::AtMost, bytes}; }

std::string scoresOfFourPlayers() {
    game::GameState game = game::newGameState();
    game.players.playerCount = 4;
    const char* names[] = {"", "ANN", "BOB", "CAROLINE", "DAVE"};
    for (int slot = 1; slot <= 4; ++slot) {
        game.players.playerNames[slot] = names[slot];
        game.players.playerScores[slot] = static_cast<std::int16_t>(slot * 1250 - 3000);
    }
    return game::scoreFileText(game);
}

std::vector<std::string> filesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    return names;
}

TEST(InterruptedWrites, ASaveCutShortOrInterruptedStillWritesTheWholeTextOnce) {
    struct Case {
        const char* what;
        std::deque<WriteStep> writes;
    };
    const Case cases[] = {
        {"a byte at a time", std::deque<WriteStep>(200, atMost(1))},
        {"part, then the rest", {atMost(7)}},
        {"interrupted before the first byte", {interrupted}},
        {"interrupted between short writes", {atMost(5), interrupted, interrupted, atMost(3), interrupted}},
    };
    const std::string text = scoresOfFourPlayers();
    ASSERT_GT(text.size(), 20u);
    for (const Case& c : cases) {
        TemporaryFolder folder;
        folder.write("scores.txt", " 1 \r\nOld\r\n 5 \r\n");
        platform::HostFiles files;
        plannedWrites = c.writes;
        platform::ReplaceOutcome outcome = files.replaceWhole("scores.txt", text);
        plannedWrites.clear();
        EXPECT_TRUE(outcome.done()) << c.what << ": " << outcome.failure;
        EXPECT_EQ(folder.read("scores.txt"), text) << c.what;
        EXPECT_EQ(filesIn(folder.path()), std::vector<std::string>{"scores.txt"}) << c.what << ": no file left beside it";
    }
}

TEST(InterruptedWrites, AWriteThatFailsLeavesTheOldFileAndSaysWhy) {
    TemporaryFolder folder;
    const std::string old = " 1 \r\nOld\r\n 5 \r\n";
    folder.write("scores.txt", old);
    platform::HostFiles files;
    plannedWrites = {atMost(4), interrupted, {WriteStep::Fail, EIO}};
    platform::ReplaceOutcome outcome = files.replaceWhole("scores.txt", scoresOfFourPlayers());
    plannedWrites.clear();
    EXPECT_TRUE(outcome.failure.starts_with("cannot write ")) << outcome.failure;
    EXPECT_TRUE(outcome.failure.ends_with(": Input/output error")) << outcome.failure;
    EXPECT_EQ(folder.read("scores.txt"), old);
    EXPECT_EQ(filesIn(folder.path()), std::vector<std::string>{"scores.txt"}) << "the half-written file is gone";
}

}  // namespace
