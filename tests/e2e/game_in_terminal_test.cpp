// The real binary in tmux at 80x25, read back as the terminal shows it.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "e2e/tmux_terminal.h"
#include "game/game_state.h"
#include "game/wheel.h"
#include "sound/wave_bytes.h"
#include "support/headless_game.h"

namespace {

using e2e::ShownScreen;
using e2e::TmuxTerminal;

// The build defines this path. It goes unquoted into the shell commands below, so it must hold no
// blanks or other characters the shell acts on.
const std::string binary = CHORTLEON_BINARY;
constexpr int signalExitBase = 128;  // how the shell reports an end by signal

// DOS colours as the terminal's ANSI palette numbers.
constexpr int ansiOf[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};

// Rows and columns count from 1, as on the screen, while the cells are stored from 0. The length
// is in cells, not bytes: a frame character is one cell but three bytes of UTF-8. A place outside
// the screen makes at throw.
std::string shownText(const ShownScreen& screen, int row, int column, int length) {
    std::string text;
    for (int offset = 0; offset < length; ++offset) text += e2e::utf8(screen.at(row - 1).at(column - 1 + offset).glyph);
    return text;
}

// Takes DOS colours and compares palette numbers: 14 on 1, yellow on blue, must read back as 11 on
// 4.
void expectColours(const ShownScreen& screen, int row, int column, int dosForeground, int dosBackground) {
    const e2e::ShownCell& cell = screen.at(row - 1).at(column - 1);
    EXPECT_EQ(cell.foreground, ansiOf[dosForeground]) << "row " << row << " column " << column;
    EXPECT_EQ(cell.background, ansiOf[dosBackground]) << "row " << row << " column " << column;
}

// A key pressed while the start-up types a text out shows the rest at once
// and is not seen by the prompt that follows, as for a player in a hurry.
// Tests that do not look at the typing skip it with a blank, which the
// prompts after it ignore should it come late.
void skipTypingOut(TmuxTerminal& terminal) { terminal.type(" "); }

// Waits for the sound question, its typing skipped once the game draws.
void reachSoundQuestion(TmuxTerminal& terminal) {
    // The blank is meant to cut a text short, so it is sent once the game has begun to draw.
    ASSERT_TRUE(terminal.waitForDrawing());
    skipTypingOut(terminal);
    // The prompt slides in, so its text can show before it has arrived; asking for row 14, column
    // 38 waits until it stands in its place.
    ASSERT_TRUE(terminal.waitForAt(14, 38, "Y or N"));
}

// Answers the sound question, and skips the typing of the board's notice
// that comes after it.
void answerSoundQuestion(TmuxTerminal& terminal, const std::string& answer) {
    reachSoundQuestion(terminal);
    terminal.sendKey(answer);
    skipTypingOut(terminal);
}

// At the players prompt: gives the players' names and waits for the first
// joke.
void enterPlayers(TmuxTerminal& terminal, const std::vector<std::string>& names) {
    ASSERT_TRUE(terminal.waitFor("How many Players"));
    terminal.type(std::to_string(names.size()));
    for (std::size_t player = 1; player <= names.size(); ++player) {
        ASSERT_TRUE(terminal.waitFor("Name of Player " + std::to_string(player) + " .."));
        terminal.type(names[player - 1]);
        terminal.sendKey("Enter");
    }
    ASSERT_TRUE(terminal.waitFor("Is this question O.K?"));
}

// Answers the sound question with no, then gives the players' names, and
// waits for the first joke.
void setUpPlayers(TmuxTerminal& terminal, const std::vector<std::string>& names) {
    answerSoundQuestion(terminal, "n");
    enterPlayers(terminal, names);
}

// From the turn menu: solves the joke and accepts the next one.
void solveAndGoOn(TmuxTerminal& terminal) {
    // Both keys go out before GUESS is awaited, so the second may lie in the terminal until the
    // game comes to read it.
    terminal.type("sg");
    ASSERT_TRUE(terminal.waitFor("GUESS"));
    // Written in other letter case than the stored "A bulldozer", and still expected to be right.
    terminal.type("a BullDozer");
    terminal.sendKey("Enter");
    ASSERT_TRUE(terminal.waitFor("Congrats!!  You guessed it!  You get an extra $200"));
    terminal.type("k");
    ASSERT_TRUE(terminal.waitFor("Is this question O.K?")) << "the solver kicks off the next round";
    terminal.type("y");
    ASSERT_TRUE(terminal.waitFor("SELECT"));
}

// From the turn menu: quits, answering the save question.
void quitSaying(TmuxTerminal& terminal, const std::string& saveAnswer) {
    terminal.type("q");
    ASSERT_TRUE(terminal.waitFor("Are you sure you want to Quit?"));
    terminal.type("y");
    ASSERT_TRUE(terminal.waitFor("Wanna save the scores?"));
    terminal.type(saveAnswer);
    EXPECT_EQ(terminal.waitForExit(), 0);
}

// The test framework makes a new fixture object for each test, so scores saved by one test are not
// found by the next. The terminals are locals of the test bodies and go before the folder does.
struct GameInTerminal : ::testing::Test {
    GameInTerminal() {
        // Every draw finds the same joke.
        std::vector<std::pair<std::string, std::string>> jokes(604, {"What do you call a sleeping bull?", "A bulldozer"});
        folder.write("jokes.dat", testing_support::jokeFileText(jokes));
    }
    // Each call runs a new program in the same folder, which is how a test sees what an earlier
    // run has saved there.
    std::unique_ptr<TmuxTerminal> start() {
        return std::make_unique<TmuxTerminal>(binary, folder.path(), std::map<std::string, std::string>{{"BLASTER", "A220 I5 D1 T4"}});
    }
    testing_support::TemporaryFolder folder;
};

// Reads the screen at three moments: at the sound question, on the empty board, and once a joke is
// up for two players. Each wait comes before its screen is taken, so the checks do not meet a
// half-drawn board.
TEST_F(GameInTerminal, DrawsTheBoardWithItsFramesLabelsAndColours) {
    auto terminal = start();
    ASSERT_TRUE(terminal->waitFor("Do you have a Soundblaster Card installed?"));
    ASSERT_TRUE(terminal->waitForAt(14, 38, "Y or N"));
    ShownScreen question = terminal->screen();
    EXPECT_EQ(shownText(question, 12, 19, 42), "Do you have a Soundblaster Card installed?");
    expectColours(question, 12, 19, 11, 0);
    // Index 13, 37 is row 14, column 38, since the cells count from 0.
    EXPECT_TRUE(question[13][37].blink) << "the blinking Y of \"Y or N\"";

    // No blank follows this key, so the notice after it is typed out in full before the players
    // prompt comes.
    terminal->sendKey("n");
    ASSERT_TRUE(terminal->waitFor("How many Players .. (1-4)"));
    ShownScreen board = terminal->screen();
    EXPECT_EQ(shownText(board, 1, 1, 15), " ┌───────────┐ ");
    EXPECT_EQ(shownText(board, 23, 1, 15), " └───────────┘ ");
    expectColours(board, 1, 2, 14, 1);
    EXPECT_EQ(shownText(board, 2, 2, 13), "│ DOUBLE UP │");
    EXPECT_EQ(shownText(board, 22, 3, 11), "  CHOICE   ");
    // Neighbouring wheel rows differ in background: light grey (7) in row 2, cyan (3) in row 3.
    expectColours(board, 2, 3, 4, 7);
    expectColours(board, 3, 3, 4, 3);
    EXPECT_EQ(shownText(board, 1, 18, 1), "╔");
    EXPECT_EQ(shownText(board, 1, 46, 4), "CLUE");
    expectColours(board, 1, 46, 15, 1);
    EXPECT_EQ(shownText(board, 4, 18, 3), "╟──");
    EXPECT_EQ(shownText(board, 4, 45, 6), "ANSWER");
    EXPECT_EQ(shownText(board, 4, 79, 1), "╢");
    EXPECT_EQ(shownText(board, 7, 79, 1), "╝");
    EXPECT_EQ(shownText(board, 13, 18, 1), "╔");
    EXPECT_EQ(shownText(board, 23, 79, 1), "╝");
    // Four fields of 16 cells from column 17 to 80, each with its label 4 cells in, so PLAYER 1
    // begins at column 21 and PLAYER 2 at column 37.
    EXPECT_EQ(shownText(board, 9, 17, 64), "    PLAYER 1        PLAYER 2        PLAYER 3        PLAYER 4    ");
    expectColours(board, 9, 21, 14, 0);
    // Six letters centred in the field of 16 leave 5 cells before them: 17 + 5 = 22.
    EXPECT_EQ(shownText(board, 10, 22, 6), "No-One");
    expectColours(board, 10, 22, 10, 0);
    EXPECT_EQ(shownText(board, 11, 24, 2), "$0");
    EXPECT_EQ(shownText(board, 15, 36, 25), "How many Players .. (1-4)");
    expectColours(board, 15, 36, 7, 1);
    EXPECT_EQ(shownText(board, 24, 24, 34), "*   *   *  THE CHORTLEON *   *   *");
    expectColours(board, 24, 24, 11, 0);
    EXPECT_EQ(shownText(board, 25, 3, 75), "Chortleon 1.0: spin the wheel, call consonants, buy vowels, solve the joke!");
    // The text ends at column 77. The bottom right cell stays blank, as a character written there
    // can make a terminal scroll.
    EXPECT_EQ(shownText(board, 25, 80, 1), " ");

    terminal->type("2");
    ASSERT_TRUE(terminal->waitFor("Name of Player 1 .."));
    terminal->type("ann");
    terminal->sendKey("Enter");
    ASSERT_TRUE(terminal->waitFor("Name of Player 2 .."));
    terminal->type("bob");
    terminal->sendKey("Enter");
    ASSERT_TRUE(terminal->waitFor("Is this question O.K?"));
    ShownScreen round = terminal->screen();
    // Names typed in small letters are shown in capitals. Player 2's stands 16 columns to the
    // right of player 1's, one field further.
    EXPECT_EQ(shownText(round, 10, 24, 3), "ANN");
    EXPECT_EQ(shownText(round, 10, 40, 3), "BOB");
    EXPECT_EQ(shownText(round, 2, 32, 33), "What do you call a sleeping bull?");
    // "A bulldozer" is covered letter by letter while its blank stays open: one block, a blank,
    // nine blocks, 11 cells in all.
    EXPECT_EQ(shownText(round, 5, 42, 11), "░ ░░░░░░░░░");
    expectColours(round, 5, 42, 15, 1);
}

TEST_F(GameInTerminal, PlaysARoundToItsSolution) {
    auto terminal = start();
    setUpPlayers(*terminal, {"zed"});
    terminal->type("y");
    ASSERT_TRUE(terminal->waitFor("SELECT"));
    ShownScreen menu = terminal->screen();
    // Row 9, column 21 holds the P of PLAYER 1.
    EXPECT_TRUE(menu[8][20].blink) << "PLAYER 1 blinks while on turn";
    terminal->type("sg");
    ASSERT_TRUE(terminal->waitFor("GUESS"));
    // Differs from the answer by one blank and must be wrong, while solveAndGoOn's "a BullDozer"
    // is right: letter case is forgiven, a blank is not.
    terminal->type("a bull dozer");
    terminal->sendKey("Enter");
    ASSERT_TRUE(terminal->waitFor("You idiot!!  You got it wrong!"));
    terminal->type("k");
    // With a single player the turn comes back to the same one, so the menu returns after the
    // wrong guess.
    ASSERT_TRUE(terminal->waitFor("SELECT"));
    solveAndGoOn(*terminal);
    quitSaying(*terminal, "n");
    EXPECT_FALSE(folder.exists("scores.txt"));
}

// The first run is in a block of its own, so its terminal is gone before the second run starts in
// the same folder and finds the file.
TEST_F(GameInTerminal, SavedScoresAreThereAtTheNextStart) {
    {
        auto terminal = start();
        setUpPlayers(*terminal, {"ann", "bob"});
        terminal->type("y");
        ASSERT_TRUE(terminal->waitFor("SELECT"));
        solveAndGoOn(*terminal);
        quitSaying(*terminal, "y");
    }
    // The number of players comes first, then a name and a score for each, with lines ending in CR
    // LF. ANN solved without calling a letter, so her 200 is the extra alone.
    EXPECT_EQ(folder.read("scores.txt"), " 2 \r\nANN\r\n 200 \r\nBOB\r\n 0 \r\n");

    auto terminal = start();
    answerSoundQuestion(*terminal, "n");
    ASSERT_TRUE(terminal->waitFor("Wanna keep the existing names and scores?"));
    terminal->type("y");
    // The joke comes up without the questions for number and names, since the kept scores supply
    // both.
    ASSERT_TRUE(terminal->waitFor("Is this question O.K?"));
    ShownScreen board = terminal->screen();
    EXPECT_EQ(shownText(board, 10, 24, 3), "ANN");
    // Four cells centred in the field of 16 begin at 17 + 6 = 23.
    EXPECT_EQ(shownText(board, 11, 23, 4), "$200");
    EXPECT_EQ(shownText(board, 10, 40, 3), "BOB");
}

// scores.txt made a folder, and a file-size limit of nothing (as a full disk
// refuses every write): the old scores stay, and the shell is told why.
TEST_F(GameInTerminal, AFailedSaveSaysWhyOnTheRestoredScreenAndEndsWithStatusOne) {
    // The two cases fail at different steps, as their reasons show: with a folder in the way,
    // scores.txt cannot be replaced; with the size limit, scores.txt.new cannot be written.
    struct Case {
        const char* limit;  // run under this shell ulimit -f, or none
        const char* reason;
    };
    for (const Case& c : {Case{nullptr, "cannot replace scores.txt: Is a directory"},
                          Case{"0", "scores.txt.new: File too large"}}) {
        // The pass before leaves a folder of this name, which would keep the next one from writing
        // its file there.
        std::filesystem::remove_all(folder.path() / "scores.txt");
        if (c.limit == nullptr)
            std::filesystem::create_directory(folder.path() / "scores.txt");
        else
            folder.write("scores.txt", "1\r\nbea\r\n 10 \r\n");
        // The limit is set in the shell that then runs the game, so the test's own writes are not
        // bound by it. A write past it raises SIGXFSZ, which by default ends a process, so a
        // status of 1 with a reason also shows that the game outlives that signal.
        std::string command = c.limit ? "ulimit -f " + std::string(c.limit) + "; " + binary : binary;
        TmuxTerminal terminal(command, folder.path(), {{"BLASTER", "A220 I5 D1 T4"}});
        // A scores file with a player in it brings the question about existing scores first; with
        // a folder in its place the game goes straight to the number of players.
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
        // The steps of quitSaying are spelled out here because that helper expects status 0.
        terminal.type("q");
        ASSERT_TRUE(terminal.waitFor("Are you sure you want to Quit?"));
        terminal.type("y");
        ASSERT_TRUE(terminal.waitFor("Wanna save the scores?"));
        terminal.type("y");
        EXPECT_EQ(terminal.waitForExit(), 1) << c.reason;
        std::string shown;
        for (int row = 1; row <= 25; ++row) shown += terminal.rowText(row) + "\n";
        std::size_t line = shown.find("chortleon: scores not saved: ");
        // Stops the test when the line is missing, since the searches below start from its
        // position.
        ASSERT_NE(line, std::string::npos) << shown;
        EXPECT_NE(shown.find(c.reason, line), std::string::npos) << shown;
        // Starting one character further on finds a second mention of the name, which would mean a
        // second message.
        EXPECT_EQ(shown.find("chortleon", line + 1), std::string::npos) << "one line: " << shown;
        EXPECT_EQ(shown.find("SELECT"), std::string::npos) << "the board is gone: " << shown;
        if (c.limit == nullptr)
            EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "scores.txt"));
        else
            EXPECT_EQ(folder.read("scores.txt"), "1\r\nbea\r\n 10 \r\n") << "the old scores are whole";
    }
}

TEST_F(GameInTerminal, WithoutAUtf8LocaleFramesComeFromTheLineDrawingSet) {
    // BLASTER is not given here: the sound question is answered with n.
    TmuxTerminal terminal(binary, folder.path(), {{"LC_ALL", "C"}, {"LANG", "C"}});
    answerSoundQuestion(terminal, "n");
    ASSERT_TRUE(terminal.waitFor("How many Players"));
    ShownScreen board = terminal.screen();
    // With the line drawing set a program sends ordinary characters after a switch of character
    // set, and the terminal shows them as lines; read back from the screen they are the same frame
    // characters as with UTF-8.
    EXPECT_EQ(shownText(board, 1, 1, 15), " ┌───────────┐ ");
    EXPECT_EQ(shownText(board, 1, 18, 3), "┌──") << "double frames fall back to single lines";
    EXPECT_EQ(shownText(board, 4, 18, 1), "├");
    EXPECT_EQ(shownText(board, 1, 46, 4), "CLUE");
    for (const auto& row : board)
        for (const e2e::ShownCell& cell : row) EXPECT_GE(cell.glyph, U' ') << "no control character reached the terminal";
}

TEST_F(GameInTerminal, OnAnEightColourTerminalBrightColoursAreBold) {
    // The terminal type "screen" is described with eight colours, so bright ones have no palette
    // number of their own.
    TmuxTerminal terminal(binary, folder.path(), {}, "screen");
    answerSoundQuestion(terminal, "n");
    ASSERT_TRUE(terminal.waitFor("How many Players"));
    ShownScreen board = terminal.screen();
    // Index 0, 1 is row 1, column 2. Palette number 11 is 3 + 8; with eight colours the 8 turns
    // into bold, and 3 is left.
    const e2e::ShownCell& frame = board[0][1];  // yellow (14) on blue
    EXPECT_EQ(frame.foreground, 3);
    EXPECT_TRUE(frame.bold);
    EXPECT_EQ(frame.background, 4);
    // DOS red is 4, palette number 1, and not a bright colour, so bold must be off.
    const e2e::ShownCell& label = board[1][2];  // red (4) on light grey
    EXPECT_EQ(label.foreground, 1);
    EXPECT_FALSE(label.bold);
    EXPECT_EQ(label.background, 7);
}

TEST_F(GameInTerminal, WhereTheTerminalCannotBlinkTheGameBlinksItself) {
    // A terminal description like tmux's, less its blink capability.
    std::filesystem::path terminfo = folder.path() / "terminfo";
    // infocmp prints the description, the first sed drops blink, the second renames the entry to
    // noblink, and tic compiles it into the test's folder, where TERMINFO makes the terminal
    // library look.
    std::string compile = "infocmp -x tmux-256color | sed 's/blink=[^,]*,//' | sed 's/^tmux-256color|/noblink|/' | "
                          "tic -x -o '" + terminfo.string() + "' - 2>/dev/null";
    // The shell gives the status of the last command in the pipe, so this checks tic.
    ASSERT_EQ(std::system(compile.c_str()), 0);
    TmuxTerminal terminal(binary, folder.path(), {{"TERMINFO", terminfo.string()}}, "noblink");
    ASSERT_TRUE(terminal.waitForAt(14, 38, "Y or N"));
    bool seenShown = false, seenHidden = false;
    // Up to 30 looks 100 ms apart, some three seconds, ending as soon as both states were seen. A
    // look that does not find the Y counts as hidden.
    for (int look = 0; look < 30 && !(seenShown && seenHidden); ++look) {
        ShownScreen shown = terminal.screen();
        EXPECT_FALSE(shown[13][37].blink) << "the terminal is never asked to blink";
        (shown[13][37].glyph == U'Y' ? seenShown : seenHidden) = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_TRUE(seenShown);
    EXPECT_TRUE(seenHidden) << "the blinking Y is hidden half of the time";
}

// Shows two things about a window that is too small: the notice replaces play, and a key typed
// meanwhile is kept for the prompt that was waiting.
TEST_F(GameInTerminal, ASmallWindowWaitsWithANoticeAndKeepsTheKeys) {
    auto terminal = start();
    answerSoundQuestion(*terminal, "n");
    ASSERT_TRUE(terminal->waitFor("How many Players"));
    terminal->resize(70, 20);
    ASSERT_TRUE(terminal->waitFor("80 columns by 25 rows"));
    terminal->type("1");  // typed while the window is too small
    // No further key is sent, so the name prompt can come only from the 1 typed before.
    terminal->resize(80, 25);
    ASSERT_TRUE(terminal->waitFor("Name of Player 1 .."));
    ShownScreen board = terminal->screen();
    EXPECT_EQ(shownText(board, 1, 1, 15), " ┌───────────┐ ") << "the board came back whole";
    EXPECT_EQ(shownText(board, 24, 24, 34), "*   *   *  THE CHORTLEON *   *   *");
    EXPECT_EQ(shownText(board, 9, 21, 8), "PLAYER 1");
}

// The board's fixed parts, as they stand once the title has slid in.
// Without a UTF-8 locale the double frames are drawn with single lines.
void expectBoardWhole(const ShownScreen& board, bool doubleFrames = true) {
    // The whole screen goes into the trace, so a failure of any check below, in whichever test,
    // prints what was shown.
    std::string shown;
    for (int row = 1; row <= 25; ++row) shown += shownText(board, row, 1, 80) + "\n";
    SCOPED_TRACE("the screen:\n" + shown);
    // The labels come from the game's own code rather than from a copy here, so a changed wheel
    // needs no change in this check.
    game::GameState labels = game::newGameState();
    game::fillWheelLabels(labels);
    EXPECT_EQ(shownText(board, 1, 1, 15), " ┌───────────┐ ");
    // Segment 1 stands in row 2, under the top of the frame, and each later one a row lower. The
    // labels must still be in these rows after a spin, as the check is used then too.
    for (int segment = 1; segment <= game::wheelSegmentCount; ++segment)
        EXPECT_EQ(shownText(board, segment + 1, 3, 11), labels.wheelLabels[segment]) << "wheel row " << segment + 1;
    EXPECT_EQ(shownText(board, 23, 1, 15), " └───────────┘ ");
    // Two corners are joined into one string, so one comparison covers both ends of the frame.
    EXPECT_EQ(shownText(board, 1, 18, 1) + shownText(board, 1, 79, 1), doubleFrames ? "╔╗" : "┌┐");
    EXPECT_EQ(shownText(board, 7, 18, 1) + shownText(board, 7, 79, 1), doubleFrames ? "╚╝" : "└┘");
    EXPECT_EQ(shownText(board, 13, 18, 1) + shownText(board, 23, 79, 1), doubleFrames ? "╔╝" : "┌┘");
    EXPECT_EQ(shownText(board, 9, 21, 8), "PLAYER 1");
    EXPECT_EQ(shownText(board, 24, 24, 34), "*   *   *  THE CHORTLEON *   *   *");
    EXPECT_EQ(shownText(board, 25, 3, 14), "Chortleon 1.0:");
}

// The window has taken its last resize once its bottom row is back.
void waitForFullSize(TmuxTerminal& terminal) { EXPECT_TRUE(terminal.waitForAt(25, 3, "Chortleon 1.0:")); }

// Shrinks and restores without waiting in between, so the second change can come while the game
// still handles the first. It ends at 80 by 25, the size the checks need.
void shakeWindow(TmuxTerminal& terminal) {
    terminal.resize(70, 20);
    terminal.resize(80, 25);
}

// Shrinks the window and gives it back, over and over, until text shows;
// how many times.
int resizeUntilShown(TmuxTerminal& terminal, const std::string& text) {
    // A bound for text that never shows: the loop then ends, and the caller's own wait reports the
    // failure.
    constexpr int mostResizes = 400;
    int resizes = 0;
    // Looks before each shake, so text that is already there gives 0 resizes.
    for (; resizes < mostResizes && !terminal.shows(text); ++resizes) shakeWindow(terminal);
    return resizes;
}

// Disturbs the three moving parts in turn: the question sliding in, the title sliding in, and the
// turning wheel. After the title and after the spin the board's fixed parts must all stand as if
// nothing had happened.
TEST_F(GameInTerminal, ResizesDuringTheSlidesAndTheSpinLeaveTheBoardWhole) {
    auto terminal = start();
    // The typing is not skipped before this, so that the resizes fall into the drawing itself.
    int duringQuestion = resizeUntilShown(*terminal, "Y or N");  // the prompt slides in
    ASSERT_TRUE(terminal->waitForAt(14, 38, "Y or N"));
    terminal->sendKey("n");  // the board's notice is typed out in full, for the resizes
    int duringTitle = resizeUntilShown(*terminal, "How many Players");  // the title slides in
    ASSERT_TRUE(terminal->waitFor("How many Players"));
    // The prompt can show while the last resize is still being taken in, so the screen is read
    // once the bottom row is back.
    waitForFullSize(*terminal);
    {
        SCOPED_TRACE("after the title slid in");
        expectBoardWhole(terminal->screen());
    }
    enterPlayers(*terminal, {"al"});
    terminal->type("y");
    ASSERT_TRUE(terminal->waitFor("SELECT"));
    terminal->type("r");
    ASSERT_TRUE(terminal->waitFor("Press any key to select"));
    constexpr int duringSpin = 30;
    // A fixed count, as the wheel turns until a key is pressed and there is no text to wait for.
    for (int resize = 0; resize < duringSpin; ++resize) shakeWindow(*terminal);
    waitForFullSize(*terminal);
    ASSERT_TRUE(terminal->waitFor("Press any key to select")) << "still spinning";
    terminal->type("x");
    // The wheel may take a while to stop after the key: up to 100 looks 50 ms apart give it about
    // five seconds.
    for (int look = 0; look < 100 && terminal->shows("Press any key to select"); ++look)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_FALSE(terminal->shows("Press any key to select")) << "the key stopped the wheel";
    expectBoardWhole(terminal->screen());
    // Reports how many resizes fell into each part, as the first two counts depend on the speed of
    // the machine.
    std::printf("resizes: %d while the question slid in, %d while the title did, %d during the spin\n", duringQuestion,
                duringTitle, duringSpin);
}

// A paste far longer than the field must neither spill into the prompts after it nor damage the
// board: the first ten letters stay and the rest is dropped.
TEST_F(GameInTerminal, AHundredKilobytesPastedIntoANameFieldLeaveTenLetters) {
    auto terminal = start();
    answerSoundQuestion(*terminal, "n");
    ASSERT_TRUE(terminal->waitFor("How many Players"));
    terminal->type("1");
    ASSERT_TRUE(terminal->waitFor("Name of Player 1 .."));  // a field of ten
    // Whole alphabets are added until 102,400 bytes are reached: 3,939 of them, 102,414 bytes.
    std::string pasted;
    while (pasted.size() < 100 * 1024) pasted += "abcdefghijklmnopqrstuvwxyz";
    // From here on start is this time and hides the fixture's method, which was called above.
    auto start = std::chrono::steady_clock::now();
    terminal->paste(pasted);
    // Enter is queued behind the paste, so the next joke shows that the game has read through all
    // of it.
    terminal->sendKey("Enter");
    ASSERT_TRUE(terminal->waitFor("Is this question O.K?", std::chrono::minutes(2)));
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ShownScreen board = terminal->screen();
    // Ten letters centred in the field of 16 begin at 17 + 3 = 20.
    EXPECT_EQ(shownText(board, 10, 20, 10), "ABCDEFGHIJ");
    expectBoardWhole(board);
    std::printf("%zu bytes pasted into the name field, taken in %.1f s\n", pasted.size(), seconds);
}

// Bytes a terminal would act on, in a joke and in a saved name: the board
// shows each as its code page 437 character, and none reaches the terminal.
TEST_F(GameInTerminal, EscapeSequencesAndControlBytesInJokesAndNamesNeverReachTheTerminal) {
    // Holds a sequence that sets the window title, one that clears the screen, and the one-byte
    // form of ESC [ (0x9b). The literal is split after \x9b because the digits of 31m would
    // otherwise be read as part of the hex escape.
    const std::string clue = "Odd \x1b]2;PWNED\x07 and \x1b[2J\x9b" "31m\x01\x7f?";
    const std::string answer = "A \x1b[5m\x02 answer";
    std::vector<std::pair<std::string, std::string>> jokes(604, {clue, answer});
    // Replaces the joke file the fixture's constructor wrote, so it must come before the game
    // starts.
    folder.write("jokes.dat", testing_support::jokeFileText(jokes));
    folder.write("scores.txt", " 1 \r\n\x1b[5mEv\x07\r\n 5 \r\n");
    // Both ways of drawing are tried: with UTF-8 the odd bytes have characters to stand for them,
    // while the C locale has none, so there the test asks only that no control byte gets through.
    for (bool utf8 : {true, false}) {
        std::map<std::string, std::string> environment;
        if (!utf8) environment = {{"LC_ALL", "C"}, {"LANG", "C"}};
        TmuxTerminal terminal(binary, folder.path(), environment);
        std::filesystem::path output = folder.path() / (utf8 ? "utf8.out" : "c.out");
        // Captures the bytes the program sends. The screen alone would not do, as a terminal
        // swallows a sequence it obeys. The capture begins before the first prompt is awaited.
        terminal.pipeOutputTo(output);
        reachSoundQuestion(terminal);
        // Taken before the joke is drawn, to compare with the title afterwards.
        std::string title = terminal.paneTitle();
        terminal.sendKey("n");
        skipTypingOut(terminal);
        ASSERT_TRUE(terminal.waitFor("Wanna keep the existing names and scores?"));
        terminal.type("y");
        ASSERT_TRUE(terminal.waitFor("Is this question O.K?"));
        ShownScreen board = terminal.screen();
        if (utf8) {
            // Each byte is one character: ESC an arrow, 07 a bullet, 9b a cent sign, 01 a face, 7f
            // a house.
            EXPECT_NE(terminal.rowText(2).find("Odd ←]2;PWNED• and ←[2J¢31m☺⌂?"), std::string::npos) << terminal.rowText(2);
            // Letters of the answer are covered and other characters stay open, so of ESC [5m the
            // arrow, the bracket and the 5 show while the m is a block.
            EXPECT_NE(terminal.rowText(5).find("░ ←[5░☻ ░░░░░░"), std::string::npos) << terminal.rowText(5);
            // The saved name keeps its small v, unlike typed names, which turn into capitals.
            EXPECT_NE(terminal.rowText(10).find("←[5mEv•"), std::string::npos) << terminal.rowText(10);
        }
        for (const auto& row : board)
            for (const e2e::ShownCell& cell : row) EXPECT_GE(cell.glyph, U' ') << "utf8 " << utf8;
        expectBoardWhole(board, utf8);
        EXPECT_EQ(terminal.paneTitle(), title) << "the joke did not set the window title";
        terminal.sendKey("C-c");
        EXPECT_EQ(terminal.waitForExit(), 130);
        // Read after the program has ended, so that the bytes it sends while leaving are looked at
        // too.
        std::string written = folder.read(output.filename().string());
        // Without this the searches below would pass on an empty capture.
        EXPECT_GT(written.size(), 1000u) << "the output was captured";
        // ESC alone cannot be forbidden, as the game's own drawing uses it; the pair ESC ] opens
        // the title command from the joke.
        EXPECT_EQ(written.find("\x1b]"), std::string::npos) << "no operating-system command, utf8 " << utf8;
        for (char control : {'\x01', '\x02', '\x07', '\x7f'})
            EXPECT_EQ(written.find(control), std::string::npos) << "byte " << int(control) << ", utf8 " << utf8;
        // In UTF-8 the byte 0x9b can be the later part of an ordinary character, so its absence
        // can be asked for in the C locale run alone.
        if (!utf8) {
            EXPECT_EQ(written.find('\x9b'), std::string::npos);
        }
    }
}

struct EndingCase {
    const char* name;
    int signalNumber;  // 0: Ctrl-C typed
};

// The test framework finds this function by its name and argument type, and prints the case's name
// instead of its raw bytes.
void PrintTo(const EndingCase& c, std::ostream* out) { *out << c.name; }

struct EndedInTerminal : GameInTerminal, ::testing::WithParamInterface<EndingCase> {};

// Whatever signal ends the game, the shell must get its terminal back: main screen, visible
// cursor, nothing left of the prompt. The state is checked before the end as well, as the later
// checks would prove little had the game never changed it.
TEST_P(EndedInTerminal, TheTerminalIsRestoredFirst) {
    const EndingCase& c = GetParam();
    auto terminal = start();
    reachSoundQuestion(*terminal);
    ASSERT_TRUE(terminal->alternateScreenOn());
    EXPECT_FALSE(terminal->cursorVisible());
    if (c.signalNumber == 0)
        terminal->sendKey("C-c");
    else
        ::kill(terminal->programPid(), c.signalNumber);
    // Ctrl-C has to end like SIGINT: 128 + 2 = 130. SIGTERM gives 128 + 15 = 143.
    EXPECT_EQ(terminal->waitForExit(), signalExitBase + (c.signalNumber == 0 ? SIGINT : c.signalNumber));
    EXPECT_FALSE(terminal->alternateScreenOn()) << "the main screen is back";
    EXPECT_TRUE(terminal->cursorVisible());
    EXPECT_EQ(terminal->rowText(14).find("Y or N"), std::string::npos);
}

// The last argument turns each case's name into the end of the test's name, so the names must be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Signals, EndedInTerminal,
    ::testing::Values(EndingCase{"CtrlC", 0}, EndingCase{"Term", SIGTERM}, EndingCase{"Hup", SIGHUP},
                      EndingCase{"Segv", SIGSEGV}, EndingCase{"Quit", SIGQUIT}, EndingCase{"Pipe", SIGPIPE},
                      EndingCase{"Alrm", SIGALRM}, EndingCase{"Usr1", SIGUSR1}, EndingCase{"Usr2", SIGUSR2},
                      EndingCase{"Xcpu", SIGXCPU}, EndingCase{"RealTime", SIGRTMIN + 3}),
    [](const ::testing::TestParamInfo<EndingCase>& info) { return std::string(info.param.name); });

struct SoundMessages : GameInTerminal {};

// Each setting fails in its own way: none at all, a DMA channel of 8, a port with no digit after
// the A, and a well-formed port 240 instead of the 220 used by the other tests. The message must
// still be readable after the game has left its screen.
TEST_F(SoundMessages, CardProblemsEndTheGameWithAReadableLine) {
    struct Case {
        const char* blaster;  // nullptr: not set
        const char* message;
    };
    for (const Case& c : {Case{nullptr, "No BLASTER Environment Variable Set!"}, Case{"A220 D8", "Bad DMA Channel specified!"},
                          Case{"ACB D1", "No Port Base Address Given!"},
                          Case{"A240 I5 D1", "SoundBlaster Card Would Not Reset!"}}) {
        std::map<std::string, std::string> environment;
        // A null pointer leaves the variable out of the map altogether, which is not the same as
        // setting it to empty text.
        if (c.blaster) environment["BLASTER"] = c.blaster;
        TmuxTerminal terminal(binary, folder.path(), environment);
        reachSoundQuestion(terminal);
        terminal.sendKey("y");
        EXPECT_EQ(terminal.waitForExit(), 1) << c.message;
        std::string shown;
        for (int row = 1; row <= 25; ++row) shown += terminal.rowText(row) + "\n";
        EXPECT_NE(shown.find(c.message), std::string::npos) << "readable after the end:\n" << shown;
        // The host's sound libraries can print lines of their own; none may mix with the game's
        // message.
        EXPECT_EQ(shown.find("ALSA"), std::string::npos) << shown;
        EXPECT_EQ(shown.find("SDL"), std::string::npos) << shown;
    }
}

TEST_F(SoundMessages, AMissingSoundFileIsABadWaveFile) {
    // The folder exists but is empty, so the card is found and the first sound is what fails.
    std::filesystem::create_directory(folder.path() / "wavs");
    TmuxTerminal terminal(binary, folder.path(), {{"BLASTER", "A220 I5 D1 T4"}, {"SDL_AUDIODRIVER", "dummy"}});
    reachSoundQuestion(terminal);
    terminal.sendKey("y");
    EXPECT_EQ(terminal.waitForExit(), 1);
    // Looked for after the exit, so the message must have outlived the game's own screen.
    EXPECT_TRUE(terminal.waitFor("Bad Wave File Format"));
}

// SDL's disk driver plays into a file in real time: every sound of a short
// game must be in it whole and in order, the farewell at quitting too, which
// is heard to its end before the program leaves.
TEST_F(SoundMessages, EverySoundReachesTheHostAudioWholeTheFarewellToo) {
    std::filesystem::copy(std::filesystem::path(CHORTLEON_DATA) / "wavs", folder.path() / "wavs");
    std::filesystem::path deviceFile = folder.path() / "device.raw";
    TmuxTerminal terminal(binary, folder.path(),
                          {{"BLASTER", "A220 I5 D1 T4"}, {"SDL_AUDIODRIVER", "disk"}, {"SDL_DISKAUDIOFILE", deviceFile.string()}});
    answerSoundQuestion(terminal, "y");
    enterPlayers(terminal, {"al"});
    terminal.type("y");
    ASSERT_TRUE(terminal.waitFor("SELECT"));
    quitSaying(terminal, "n");  // the device file is complete once the program has ended
    std::string heard = folder.read("device.raw");
    // Moves past each match, so the three splats must be three separate stretches of the recording
    // and none can be counted twice.
    std::size_t at = 0;
    for (const char* sound : {"hello", "splat", "splat", "alrighty", "splat", "beback"}) {
        // Skips the 44 bytes of a plain wave header, which are not played, and keeps the samples.
        std::string samples = folder.read(std::string("wavs/") + sound + ".wav").substr(44);
        std::size_t found = heard.find(samples, at);
        ASSERT_NE(found, std::string::npos) << "every sample byte of " << sound << ", in order, after the sounds before it";
        at = found + samples.size();
    }
    std::string shown;
    // The rows are joined without line ends, so a word broken at the window's edge is still found.
    for (int row = 1; row <= 25; ++row) shown += terminal.rowText(row);
    EXPECT_EQ(shown.find("SDL"), std::string::npos) << "the disk driver's warning stays off the screen";
}

// Waits until the program has started a second thread: SDL's audio thread,
// which runs from the first sound on. False if it never did.
bool soundHasStarted(int pid) {
    // On Linux this folder has one entry for each thread of the process.
    std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    // 1500 looks 10 ms apart allow about 15 seconds.
    for (int attempt = 0; attempt < 1500; ++attempt) {
        std::error_code error;
        auto entries = std::filesystem::directory_iterator(tasks, error);
        // A folder that cannot be read, as when the process has gone, counts as not started and is
        // looked at again until the attempts run out.
        if (!error && std::distance(entries, std::filesystem::directory_iterator()) > 1) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// A sound of two minutes: Ctrl-C, SIGTERM and a hang-up still end the game
// while the card plays it, long before it is over.
TEST_F(SoundMessages, ALongSoundNeverHoldsOffCtrlCOrAHangUp) {
    std::filesystem::create_directory(folder.path() / "wavs");
    testing_support::WaveLayout layout;
    // 11025 samples a second for 120 seconds: 1,323,000 samples.
    layout.samples = testing_support::samplesOfLength(11025 * 120);
    folder.write("wavs/hello.wav", testing_support::waveFileBytes(layout));
    struct Case {
        const char* how;
        int status;
    };
    // The statuses are 128 plus the signal's number: 2 for Ctrl-C, 15 for TERM, 1 for HUP.
    for (const Case& c : {Case{"C-c", 130}, Case{"TERM", 143}, Case{"HUP", 129}}) {
        TmuxTerminal terminal(binary, folder.path(), {{"BLASTER", "A220 I5 D1 T4"}, {"SDL_AUDIODRIVER", "dummy"}});
        reachSoundQuestion(terminal);
        terminal.sendKey("y");
        // Without this wait the signal could come before the sound begins, and the case would show
        // nothing about playing.
        ASSERT_TRUE(soundHasStarted(terminal.programPid())) << c.how;
        if (std::string(c.how) == "C-c")
            terminal.sendKey(c.how);
        else
            ::kill(terminal.programPid(), std::string(c.how) == "TERM" ? SIGTERM : SIGHUP);
        EXPECT_EQ(terminal.waitForExit(), c.status) << c.how << " during the sound";
        EXPECT_EQ(terminal.rowText(14).find("Y or N"), std::string::npos) << "the main screen is back after " << c.how;
    }
}

TEST_F(GameInTerminal, ATerminalThatCannotPlaceTheCursorIsRefusedWithOneLine) {
    struct Case {
        const char* type;
        const char* message;
    };
    // The first type is known but lacks cursor movement; the second has no description at all. The
    // refusal therefore has to come from two different checks.
    for (const Case& c : {Case{"dumb", "chortleon: cannot use this terminal: TERM=dumb cannot place the cursor"},
                          Case{"no-such-terminal", "is TERM set to a known terminal?"}}) {
        TmuxTerminal terminal(binary, folder.path(), {}, c.type);
        EXPECT_EQ(terminal.waitForExit(), 1) << c.type;
        std::string shown;
        // Joined without line ends, so a message wrapped at column 80 reads as one string again.
        for (int row = 1; row <= 25; ++row) shown += terminal.rowText(row);
        // Everything before the shell's note is the one line, wrapped as the window wraps it.
        std::string before = shown.substr(0, shown.find("exited:"));
        // Cuts the blanks that fill the last row of the message. Were there nothing but blanks,
        // npos + 1 is 0 and the whole string goes.
        before.erase(before.find_last_not_of(' ') + 1);
        // Searching backwards from position 0 can match at the very start alone, so this asks that
        // nothing is printed before the message.
        EXPECT_EQ(before.rfind("chortleon: cannot use this terminal: ", 0), 0u) << shown;
        EXPECT_TRUE(before.ends_with(c.message)) << shown;
        EXPECT_EQ(before.find("chortleon", 1), std::string::npos) << shown;
    }
}

TEST(GameOutsideATerminal, RefusesWithOneLineAndStatusOne) {
    // The order of the redirections matters: errors are sent to the pipe first, then ordinary
    // output to /dev/null, so the pipe carries the error text alone. Neither input nor output is
    // then a terminal.
    std::string command = binary + " </dev/null 2>&1 >/dev/null";
    std::FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char buffer[512] = {};
    std::size_t length = std::fread(buffer, 1, sizeof buffer - 1, pipe);
    // pclose waits for the command and gives a wait status, from which WEXITSTATUS takes the exit
    // code.
    int status = ::pclose(pipe);
    std::string message(buffer, length);
    EXPECT_EQ(WEXITSTATUS(status), 1);
    // Exactly one line end: the message is a single line and is properly ended.
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
    EXPECT_NE(message.find("terminal"), std::string::npos) << message;
}

}  // namespace
