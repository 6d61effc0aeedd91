/*
 * Runs the quit dialogue by itself, from its first question, over a score file that already holds
 * one entry. One key answers whether to quit and the next whether to save, and the tests then
 * compare the file, sounds, exit status and error report. Failed saves are brought about either by
 * swapping the game's file access or by blocking the file's name in the folder.
 */
#include "game/quit.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/seams/files.h"
#include "support/round_fixture.h"

namespace {

using testing_support::Ending;
using testing_support::RoundTest;

struct Quit : RoundTest {
    Quit() {
        setPlayers({{"ANN", 1500}, {"BOB", -50}});
        // The file holds a count, then a name and a score for each player, on lines ending in CR
        // LF. Numbers have a space on both sides, but a minus sign takes the place of the leading
        // one, as in "-50 ".
        folder.write("scores.txt", " 1 \r\nOld\r\n 5 \r\n");
    }
    Ending quitWith(const std::string& keys) {
        headless.keys.type(keys);
        headless.keys.idleLimitSeconds = 5;
        return headless.runFrom(game::PlayState::QuitGame);
    }
};

// The capital Y must not count as a yes: the no after it would then answer the save question and
// end the program, as "yn" does below.
TEST_F(Quit, NoGoesBackToTheSamePlayersMenu) {
    headless.game.players.currentPlayer = 2;
    EXPECT_EQ(quitWith("YNn"), Ending::ScriptEnded);
    EXPECT_EQ(headless.text(18, 34, 6), "SELECT");
    EXPECT_TRUE(headless.cell(9, 37).blink);
    EXPECT_EQ(headless.sounds, std::vector<std::string>{"wavs\\splat.wav"});
    EXPECT_EQ(folder.read("scores.txt"), " 1 \r\nOld\r\n 5 \r\n");
}

TEST_F(Quit, YesThenNoEndsWithoutTouchingTheScoreFile) {
    EXPECT_EQ(quitWith("yn"), Ending::ProgramEnded);
    EXPECT_EQ(headless.exitStatus, 0);
    EXPECT_EQ(folder.read("scores.txt"), " 1 \r\nOld\r\n 5 \r\n");
    EXPECT_EQ(headless.sounds, (std::vector<std::string>{"wavs\\splat.wav", "wavs\\beback.wav"}));
}

TEST_F(Quit, YesThenYesSavesThePlayersThenSaysGoodbye) {
    std::string savedWhenFarewell;
    // The file is read while the farewell plays, since its contents after the run could not show
    // which came first. The saved list replaces the old entry instead of adding to it.
    headless.onSound = [&](const std::string& file) {
        if (file == "wavs\\beback.wav") savedWhenFarewell = folder.read("scores.txt");
    };
    EXPECT_EQ(quitWith("yYy"), Ending::ProgramEnded);
    const std::string expected = " 2 \r\nANN\r\n 1500 \r\nBOB\r\n-50 \r\n";
    EXPECT_EQ(folder.read("scores.txt"), expected);
    EXPECT_EQ(savedWhenFarewell, expected) << "the farewell comes after the save";
    EXPECT_EQ(headless.sounds, (std::vector<std::string>{"wavs\\splat.wav", "wavs\\beback.wav"}));
}

TEST_F(Quit, TheQuestionsAsShown) {
    EXPECT_EQ(quitWith(""), Ending::ScriptEnded);
    EXPECT_EQ(headless.text(15, 34, 30), "Are you sure you want to Quit?");
    EXPECT_EQ(headless.text(17, 41, 15), "Press Yes or No");
    EXPECT_EQ(headless.cell(17, 47).foreground, 14);
    EXPECT_EQ(headless.cell(17, 48).foreground, 7);
    // Starts the dialogue afresh and stops at the second question. That text begins at column 38,
    // four to the right of the first, so blanks from column 34 show that the old question was
    // erased.
    EXPECT_EQ(quitWith("y"), Ending::ScriptEnded);
    EXPECT_EQ(headless.text(15, 38, 22), "Wanna save the scores?");
    EXPECT_EQ(headless.text(15, 34, 4), "    ");
}

// The host's files, on a disk that is full.
struct FullDisk : platform::HostFiles {
    // Fails without touching the disk, so the old scores remain. The text returned here is what
    // must reappear at the end of the error report.
    platform::ReplaceOutcome replaceWhole(const std::string&, const std::string&) override {
        return {"cannot write scores.txt.new: No space left on device"};
    }
};

TEST_F(Quit, ASaveThatFailsIsReportedAfterTheFarewellWithStatusOne) {
    struct Case {
        const char* how;
        std::string line;
    };
    for (const Case& c : {Case{"disk full", "chortleon: scores not saved: cannot write scores.txt.new: No space left on device"},
                          Case{"folder", "chortleon: scores not saved: cannot replace scores.txt: Is a directory"}}) {
        FullDisk fullDisk;
        bool diskIsFull = std::string(c.how) == "disk full";
        if (diskIsFull) headless.filesFrom.target = &fullDisk;
        // A directory under the file's name makes the real replacement fail, so this case also
        // covers the message that comes from the system.
        if (!diskIsFull) {
            std::filesystem::remove(folder.path() / "scores.txt");
            std::filesystem::create_directory(folder.path() / "scores.txt");
        }
        headless.sounds.clear();
        EXPECT_EQ(quitWith("yy"), Ending::ProgramEnded) << c.how;
        // Must come before the end of the pass, where fullDisk is destroyed and the game would be
        // left with a dangling pointer.
        headless.filesFrom.target = &headless.files;
        EXPECT_EQ(headless.exitStatus, 1) << c.how;
        EXPECT_EQ(headless.errorReport, c.line);
        EXPECT_EQ(headless.sounds, (std::vector<std::string>{"wavs\\splat.wav", "wavs\\beback.wav"})) << c.how;
        if (diskIsFull) {
            EXPECT_EQ(folder.read("scores.txt"), " 1 \r\nOld\r\n 5 \r\n") << "the old file stays whole";
        }
    }
}

TEST_F(Quit, ASaveThatWorksLeavesNoReport) {
    EXPECT_EQ(quitWith("yy"), Ending::ProgramEnded);
    EXPECT_EQ(headless.exitStatus, 0);
    EXPECT_EQ(headless.errorReport, "");
}

}  // namespace
