// Whole games in the terminal: a round played to its solution, a host's
// own joke file, and the scores saved, read back and refused a place on disc.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "e2e/game_in_terminal.h"
#include "e2e/shown_board.h"

namespace {

using namespace e2e;

TEST_F(GameInTerminal, PlaysARoundToItsSolution) {
    auto terminal = start();
    setUpPlayers(*terminal, {"zed"});
    terminal->type("y");
    ASSERT_TRUE(terminal->waitFor("SELECT"));
    ShownScreen menu = terminal->screen();
    EXPECT_TRUE(menu[8][20].blink) << "PLAYER 1 blinks while on turn";
    terminal->type("sg");
    ASSERT_TRUE(terminal->waitFor("GUESS"));
    terminal->type("a bull dozer");
    terminal->sendKey("Enter");
    ASSERT_TRUE(terminal->waitFor("You idiot!!  You got it wrong!"));
    terminal->type("k");
    ASSERT_TRUE(terminal->waitFor("SELECT"));
    solveAndGoOn(*terminal);
    quitSaying(*terminal, "n");
    EXPECT_FALSE(folder.exists("scores.txt"));
}

// The game named by --jokes, with the folder's own jokes.dat beside it.
std::unique_ptr<TmuxTerminal> startWithJokes(const GameInTerminal& game, const std::string& jokeFile) {
    return std::make_unique<TmuxTerminal>(binary + " --jokes '" + jokeFile + "'", game.folder.path(),
                                          std::map<std::string, std::string>{{"BLASTER", cardSetting}});
}

TEST_F(GameInTerminal, AHostsJokeFileIsPlayedInsteadOfTheFoldersOwn) {
    std::filesystem::create_directory(folder.path() / "party");
    std::vector<std::pair<std::string, std::string>> jokes(604, {"Which wheel never gets dizzy?", "The one at rest"});
    folder.write("party/host jokes.dat", testing_support::jokeFileText(jokes));
    auto terminal = startWithJokes(*this, "party/host jokes.dat");
    setUpPlayers(*terminal, {"zed"});
    EXPECT_TRUE(terminal->shows("Which wheel never gets dizzy?"));
    EXPECT_FALSE(terminal->shows("What do you call a sleeping bull?")) << "the folder's jokes.dat is not read";
    terminal->type("y");
    ASSERT_TRUE(terminal->waitFor("SELECT"));
    quitSaying(*terminal, "n");
}

TEST_F(GameInTerminal, AMissingHostsJokeFileBringsTheJokeFileErrorScreen) {
    auto terminal = startWithJokes(*this, "absent.dat");
    answerSoundQuestion(*terminal, "n");
    ASSERT_TRUE(terminal->waitFor("How many Players"));
    terminal->type("1");
    ASSERT_TRUE(terminal->waitFor("Name of Player 1 .."));
    terminal->type("zed");
    terminal->sendKey("Enter");
    ASSERT_TRUE(terminal->waitFor("There seems to be a problem with the JOKES.DAT file"));
    ASSERT_TRUE(terminal->waitFor("It's either corrupt or missing"));
    terminal->type("k");
    EXPECT_EQ(terminal->waitForExit(), 1);
}

TEST_F(GameInTerminal, SavedScoresAreThereAtTheNextStart) {
    {
        auto terminal = start();
        setUpPlayers(*terminal, {"ann", "bob"});
        terminal->type("y");
        ASSERT_TRUE(terminal->waitFor("SELECT"));
        solveAndGoOn(*terminal);
        quitSaying(*terminal, "y");
    }
    EXPECT_EQ(folder.read("scores.txt"), " 2 \r\nANN\r\n 200 \r\nBOB\r\n 0 \r\n");

    auto terminal = start();
    answerSoundQuestion(*terminal, "n");
    ASSERT_TRUE(terminal->waitFor("Wanna keep the existing names and scores?"));
    terminal->type("y");
    ASSERT_TRUE(terminal->waitFor("Is this question O.K?"));
    ShownScreen board = terminal->screen();
    EXPECT_EQ(shownText(board, 10, 24, 3), "ANN");
    EXPECT_EQ(shownText(board, 11, 23, 4), "$200");
    EXPECT_EQ(shownText(board, 10, 40, 3), "BOB");
}

// scores.txt made a folder, and a file-size limit of nothing (as a full disk
// refuses every write): the old scores stay, and the shell is told why.
TEST_F(GameInTerminal, AFailedSaveSaysWhyOnTheRestoredScreenAndEndsWithStatusOne) {
    struct Case {
        const char* limit;  // run under this shell ulimit -f, or none
        const char* reason;
    };
    for (const Case& c : {Case{nullptr, "cannot replace scores.txt: Is a directory"},
                          Case{"0", "cannot write a new scores.txt: File too large"}}) {
        std::filesystem::remove_all(folder.path() / "scores.txt");
        if (c.limit == nullptr)
            std::filesystem::create_directory(folder.path() / "scores.txt");
        else
            folder.write("scores.txt", "1\r\nbea\r\n 10 \r\n");
        std::string command = c.limit ? "ulimit -f " + std::string(c.limit) + "; " + binary : binary;
        TmuxTerminal terminal(command, folder.path(), {{"BLASTER", cardSetting}});
        if (c.limit != nullptr) {
            answerSoundQuestion(terminal, "n");
            ASSERT_TRUE(terminal.waitFor("Wanna keep the existing names and scores?"));
            terminal.type("n");
            enterPlayers(terminal, {"ann"});
        } else {
            setUpPlayers(terminal, {"ann"});
        }
        terminal.type("y");
        ASSERT_TRUE(terminal.waitFor("SELECT"));
        terminal.type("q");
        ASSERT_TRUE(terminal.waitFor("Are you sure you want to Quit?"));
        terminal.type("y");
        ASSERT_TRUE(terminal.waitFor("Wanna save the scores?"));
        terminal.type("y");
        EXPECT_EQ(terminal.waitForExit(), 1) << c.reason;
        std::string shown = shownRows(terminal);
        std::size_t line = shown.find("chortleon: scores not saved: ");
        ASSERT_NE(line, std::string::npos) << shown;
        EXPECT_NE(shown.find(c.reason, line), std::string::npos) << shown;
        EXPECT_EQ(shown.find("chortleon", line + 1), std::string::npos) << "one line: " << shown;
        EXPECT_EQ(shown.find("SELECT"), std::string::npos) << "the board is gone: " << shown;
        if (c.limit == nullptr)
            EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "scores.txt"));
        else
            EXPECT_EQ(folder.read("scores.txt"), "1\r\nbea\r\n 10 \r\n") << "the old scores are whole";
    }
}

// Ctrl-Z as in any full-screen program: the game stops as a job, the shell
// has the terminal, and fg brings the board back whole, still answering.
TEST_F(GameInTerminal, CtrlZStopsTheGameAndFgBringsTheBoardBackWhole) {
    TmuxTerminal terminal("exec bash --norc --noprofile -i", folder.path(),
                          {{"BLASTER", cardSetting}, {"PS1", "shell> "}});
    ASSERT_TRUE(terminal.waitFor("shell>"));
    terminal.type(binary);
    terminal.sendKey("Enter");
    reachSoundQuestion(terminal);
    answerSoundQuestion(terminal, "n");
    ASSERT_TRUE(terminal.waitFor("How many Players"));
    terminal.sendKey("C-z");
    ASSERT_TRUE(terminal.waitFor("Stopped"));
    EXPECT_FALSE(terminal.alternateScreenOn()) << "the shell has its own screen back";
    EXPECT_TRUE(terminal.cursorVisible());
    terminal.type("fg");
    terminal.sendKey("Enter");
    ASSERT_TRUE(terminal.waitForAt(15, 36, "How many Players"));
    EXPECT_TRUE(terminal.alternateScreenOn());
    expectBoardWhole(terminal.screen());
    terminal.type("1");
    EXPECT_TRUE(terminal.waitFor("Name of Player")) << "the game still takes keys";
    terminal.sendKey("C-c");
    terminal.type("echo game ended with $?");
    terminal.sendKey("Enter");
    EXPECT_TRUE(terminal.waitFor("game ended with 130"));
}

// Where the stop cannot happen, Ctrl-Z leaves the game where it was, still
// reading keys one by one: its signal ignored from the start (here by the
// shell's trap, which its commands inherit) or, below, discarded.
TEST_F(GameInTerminal, CtrlZWithItsStopIgnoredLeavesTheGamePlaying) {
    TmuxTerminal terminal("exec bash --norc --noprofile -i", folder.path(),
                          {{"BLASTER", cardSetting}, {"PS1", "shell> "}});
    ASSERT_TRUE(terminal.waitFor("shell>"));
    for (const std::string& line : {std::string("trap '' TSTP"), binary}) {
        terminal.type(line);
        terminal.sendKey("Enter");
    }
    answerSoundQuestion(terminal, "n");
    ASSERT_TRUE(terminal.waitFor("How many Players"));
    terminal.sendKey("C-z");
    terminal.type("1");
    EXPECT_TRUE(terminal.waitFor("Name of Player")) << "the game still takes keys";
    EXPECT_TRUE(terminal.alternateScreenOn());
    EXPECT_FALSE(terminal.shows("Stopped"));
}

// Whether the bytes come in the file in this order, each after the one
// before; waits for them until the time runs out.
bool waitForInOrder(const std::filesystem::path& file, const std::vector<std::string>& pieces,
                    std::chrono::milliseconds timeout = std::chrono::seconds(15)) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    do {
        std::ifstream in(file, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        std::string written = bytes.str();
        std::size_t at = 0;
        bool all = true;
        for (const std::string& piece : pieces) {
            at = written.find(piece, at);
            if (at == std::string::npos) {
                all = false;
                break;
            }
            at += piece.size();
        }
        if (all) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    } while (std::chrono::steady_clock::now() < deadline);
    return false;
}

// The game run straight from tmux's shell, which has no job control, is in a
// process group no shell looks after, where the system discards a stop. The
// terminal comes back to the game at once, in a long sound too, which reads
// no keys: Ctrl-\\ typed then is a key, not the quit signal of a terminal in
// its ordinary modes.
TEST_F(GameInTerminal, CtrlZWhoseStopIsDiscardedTakesTheTerminalBackAtOnce) {
    writeLongHelloSound();
    TmuxTerminal terminal(binary, folder.path(), {{"BLASTER", cardSetting}, {"SDL_AUDIODRIVER", "dummy"}});
    std::filesystem::path written = folder.path() / "written.bin";
    terminal.pipeOutputTo(written);
    reachSoundQuestion(terminal);
    terminal.sendKey("y");
    terminal.sendKey("C-z");
    const std::string leaveOwnScreen = "\x1b[?1049l", enterOwnScreen = "\x1b[?1049h";
    ASSERT_TRUE(waitForInOrder(written, {leaveOwnScreen, enterOwnScreen})) << "the game's screen given up and taken back";
    EXPECT_TRUE(terminal.alternateScreenOn());
    terminal.sendKeys({"C-\\"});
    terminal.sendKey("C-c");
    EXPECT_EQ(terminal.waitForExit(), signalExitBase + SIGINT) << "Ctrl-\\ read as a key and Ctrl-C as the game's own";
}

}  // namespace
