// The board as the terminal shows it: frames, labels and colours, on
// terminals of several kinds, through resizes, and with hostile text in it.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "e2e/game_in_terminal.h"
#include "e2e/shown_board.h"

namespace {

using namespace e2e;

// Walks from the sound question to the first round and compares fixed places of the board at each
// stop. Positions are 1-based and colours are DOS numbers, which expectColours translates to the
// terminal's palette: 11 on 0 is looked for as 14 on 0.
TEST_F(GameInTerminal, DrawsTheBoardWithItsFramesLabelsAndColours) {
    auto terminal = start();
    ASSERT_TRUE(terminal->waitFor("Do you have a Soundblaster Card installed?"));
    ASSERT_TRUE(terminal->waitForAt(14, 38, "Y or N"));
    ShownScreen question = terminal->screen();
    EXPECT_EQ(shownText(question, 12, 19, 42), "Do you have a Soundblaster Card installed?");
    expectColours(question, 12, 19, 11, 0);
    // Indexed directly, the screen counts from zero: this is row 14, column 38.
    EXPECT_TRUE(question[13][37].blink) << "the blinking Y of \"Y or N\"";

    terminal->sendKey("n");
    ASSERT_TRUE(terminal->waitFor("How many Players .. (1-4)"));
    ShownScreen board = terminal->screen();
    EXPECT_EQ(shownText(board, 1, 1, 15), " ┌───────────┐ ");
    EXPECT_EQ(shownText(board, 23, 1, 15), " └───────────┘ ");
    expectColours(board, 1, 2, 14, 1);
    EXPECT_EQ(shownText(board, 2, 2, 13), "│ DOUBLE UP │");
    EXPECT_EQ(shownText(board, 22, 3, 11), "  CHOICE   ");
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
    EXPECT_EQ(shownText(board, 9, 17, 64), "    PLAYER 1        PLAYER 2        PLAYER 3        PLAYER 4    ");
    expectColours(board, 9, 21, 14, 0);
    EXPECT_EQ(shownText(board, 10, 22, 6), "No-One");
    expectColours(board, 10, 22, 10, 0);
    EXPECT_EQ(shownText(board, 11, 24, 2), "$0");
    EXPECT_EQ(shownText(board, 15, 36, 25), "How many Players .. (1-4)");
    expectColours(board, 15, 36, 7, 1);
    EXPECT_EQ(shownText(board, 24, 24, 34), "*   *   *  THE CHORTLEON *   *   *");
    expectColours(board, 24, 24, 11, 0);
    EXPECT_EQ(shownText(board, 25, 3, 75), "Chortleon 1.0: spin the wheel, call consonants, buy vowels, solve the joke!");
    EXPECT_EQ(shownText(board, 25, 80, 1), " ");

    // Names typed in lower case come back in capitals, centred in ten cells: the six letters of
    // No-One start at column 22, the three of ANN at 24.
    enterPlayers(*terminal, {"ann", "bob"});
    ShownScreen round = terminal->screen();
    EXPECT_EQ(shownText(round, 10, 24, 3), "ANN");
    EXPECT_EQ(shownText(round, 10, 40, 3), "BOB");
    EXPECT_EQ(shownText(round, 2, 32, 33), "What do you call a sleeping bull?");
    // The hidden answer keeps its word gaps: one covered letter, a space, nine covered letters.
    EXPECT_EQ(shownText(round, 5, 42, 11), "░ ░░░░░░░░░");
    expectColours(round, 5, 42, 15, 1);
}

// The C locale cannot carry the box characters, so the terminal's own line-drawing set has to
// supply them. That set has single lines only, which is why the corner and the tee at column 18
// differ from those in the UTF-8 test.
TEST_F(GameInTerminal, WithoutAUtf8LocaleFramesComeFromTheLineDrawingSet) {
    TmuxTerminal terminal(binary, folder.path(), {{"LC_ALL", "C"}, {"LANG", "C"}});
    answerSoundQuestion(terminal, "n");
    ASSERT_TRUE(terminal.waitFor("How many Players"));
    ShownScreen board = terminal.screen();
    EXPECT_EQ(shownText(board, 1, 1, 15), " ┌───────────┐ ");
    EXPECT_EQ(shownText(board, 1, 18, 3), "┌──") << "double frames fall back to single lines";
    EXPECT_EQ(shownText(board, 4, 18, 1), "├");
    EXPECT_EQ(shownText(board, 1, 46, 4), "CLUE");
    for (const auto& row : board)
        for (const ShownCell& cell : row) EXPECT_GE(cell.glyph, U' ') << "no control character reached the terminal";
}

// With eight colours a bright one has no number of its own, so it is shown as its dark partner in
// bold. DOS 14 is palette number 11, which is 8 + 3 and comes out as colour 3 with bold; DOS 4 is
// palette number 1 and needs no bold.
TEST_F(GameInTerminal, OnAnEightColourTerminalBrightColoursAreBold) {
    TmuxTerminal terminal(binary, folder.path(), {}, "screen");
    answerSoundQuestion(terminal, "n");
    ASSERT_TRUE(terminal.waitFor("How many Players"));
    ShownScreen board = terminal.screen();
    const ShownCell& frame = board[0][1];  // yellow (14) on blue
    EXPECT_EQ(frame.foreground, 3);
    EXPECT_TRUE(frame.bold);
    EXPECT_EQ(frame.background, 4);
    const ShownCell& label = board[1][2];  // red (4) on light grey
    EXPECT_EQ(label.foreground, 1);
    EXPECT_FALSE(label.bold);
    EXPECT_EQ(label.background, 7);
}

TEST_F(GameInTerminal, WhereTheTerminalCannotBlinkTheGameBlinksItself) {
    // A terminal description like tmux's, less its blink capability.
    std::filesystem::path terminfo = folder.path() / "terminfo";
    // infocmp prints the description, the first sed drops the blink capability, the second renames
    // the entry so that it cannot be mixed up with the installed one, and tic compiles the result
    // into the test's own folder, where TERMINFO points.
    std::string compile = "infocmp -x tmux-256color | sed 's/blink=[^,]*,//' | sed 's/^tmux-256color|/noblink|/' | "
                          "tic -x -o '" + terminfo.string() + "' - 2>/dev/null";
    ASSERT_EQ(std::system(compile.c_str()), 0);
    TmuxTerminal terminal(binary, folder.path(), {{"TERMINFO", terminfo.string()}}, "noblink");
    ASSERT_TRUE(terminal.waitForAt(14, 38, "Y or N"));
    bool seenShown = false, seenHidden = false;
    // Looks up to 30 times, 100 ms apart, so for about three seconds at least, and stops early
    // once both phases were seen. Any glyph other than Y counts as hidden.
    for (int look = 0; look < 30 && !(seenShown && seenHidden); ++look) {
        ShownScreen shown = terminal.screen();
        EXPECT_FALSE(shown[13][37].blink) << "the terminal is never asked to blink";
        (shown[13][37].glyph == U'Y' ? seenShown : seenHidden) = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_TRUE(seenShown);
    EXPECT_TRUE(seenHidden) << "the blinking Y is hidden half of the time";
}

TEST_F(GameInTerminal, ASmallWindowWaitsWithANoticeAndKeepsTheKeys) {
    auto terminal = start();
    answerSoundQuestion(*terminal, "n");
    ASSERT_TRUE(terminal->waitFor("How many Players"));
    // Smaller than the board's 80 by 25 in both directions, so the notice has to take the board's
    // place.
    terminal->resize(70, 20);
    ASSERT_TRUE(terminal->waitFor("80 columns by 25 rows"));
    terminal->type("1");  // typed while the window is too small
    terminal->resize(80, 25);
    // This prompt comes only if the "1" was kept through the small size; had it been dropped, the
    // game would still be asking for the number of players.
    ASSERT_TRUE(terminal->waitFor("Name of Player 1 .."));
    ShownScreen board = terminal->screen();
    EXPECT_EQ(shownText(board, 1, 1, 15), " ┌───────────┐ ") << "the board came back whole";
    EXPECT_EQ(shownText(board, 24, 24, 34), "*   *   *  THE CHORTLEON *   *   *");
    EXPECT_EQ(shownText(board, 9, 21, 8), "PLAYER 1");
}

// The window has taken its last resize once its bottom row is back.
void waitForFullSize(TmuxTerminal& terminal) { EXPECT_TRUE(terminal.waitForAt(25, 3, "Chortleon 1.0:")); }

// Sends both sizes with no wait between them, so that the second can arrive while the game is
// still redrawing for the first. Callers that read the screen afterwards go through
// waitForFullSize.
void shakeWindow(TmuxTerminal& terminal) {
    terminal.resize(70, 20);
    terminal.resize(80, 25);
}

// Shrinks the window and gives it back, over and over, until text shows;
// how many times.
int resizeUntilShown(TmuxTerminal& terminal, const std::string& text) {
    // The cap ends the loop when the text never comes; the caller's own wait for the text then
    // fails the test.
    constexpr int mostResizes = 400;
    int resizes = 0;
    // The text is looked for before each shake, so the result is 0 if it was already there.
    for (; resizes < mostResizes && !terminal.shows(text); ++resizes) shakeWindow(terminal);
    return resizes;
}

// Shakes the window in three moving phases: while the question slides in, while the title does,
// and while the wheel spins. After the title and after the spin the board's fixed parts must all
// stand in their places, with nothing left over from a half-drawn frame.
TEST_F(GameInTerminal, ResizesDuringTheSlidesAndTheSpinLeaveTheBoardWhole) {
    auto terminal = start();
    int duringQuestion = resizeUntilShown(*terminal, "Y or N");  // the prompt slides in
    ASSERT_TRUE(terminal->waitForAt(14, 38, "Y or N"));
    terminal->sendKey("n");  // the board's notice is typed out in full, for the resizes
    int duringTitle = resizeUntilShown(*terminal, "How many Players");  // the title slides in
    ASSERT_TRUE(terminal->waitFor("How many Players"));
    // The slide can end while a resize is still under way, and expectBoardWhole reads down to row
    // 25, so the full size must be back before the screen is taken.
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
    for (int resize = 0; resize < duringSpin; ++resize) shakeWindow(*terminal);
    waitForFullSize(*terminal);
    // The prompt still showing after 30 shakes proves that no resize was taken for the key press
    // that stops the wheel.
    ASSERT_TRUE(terminal->waitFor("Press any key to select")) << "still spinning";
    terminal->type("x");
    // The wheel may run on for a while after the key, so the prompt gets 100 looks, 50 ms apart,
    // to go away.
    for (int look = 0; look < 100 && terminal->shows("Press any key to select"); ++look)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_FALSE(terminal->shows("Press any key to select")) << "the key stopped the wheel";
    expectBoardWhole(terminal->screen());
    // Each number counts shakes, and a shake is two resizes: 30 during the spin are 60 size
    // changes.
    std::printf("resizes: %d while the question slid in, %d while the title did, %d during the spin\n", duringQuestion,
                duringTitle, duringSpin);
}

TEST_F(GameInTerminal, AHundredKilobytesPastedIntoANameFieldLeaveTenLetters) {
    auto terminal = start();
    answerSoundQuestion(*terminal, "n");
    ASSERT_TRUE(terminal->waitFor("How many Players"));
    terminal->type("1");
    ASSERT_TRUE(terminal->waitFor("Name of Player 1 .."));  // a field of ten
    // Whole alphabets are added until 102400 bytes are reached, which takes 3939 of them, or
    // 102414 bytes.
    std::string pasted;
    while (pasted.size() < 100 * 1024) pasted += "abcdefghijklmnopqrstuvwxyz";
    // From here on this name hides the fixture's start(), which has already been called above.
    auto start = std::chrono::steady_clock::now();
    terminal->paste(pasted);
    terminal->sendKey("Enter");
    // The question shows only after the game has read the whole paste and the Enter behind it, so
    // the wait is far longer than usual and the time measured covers all the input.
    ASSERT_TRUE(terminal->waitFor("Is this question O.K?", std::chrono::minutes(2)));
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ShownScreen board = terminal->screen();
    // The first ten letters must stay and the rest be dropped; a field that kept the latest ones
    // would end in QRSTUVWXYZ.
    EXPECT_EQ(shownText(board, 10, 20, 10), "ABCDEFGHIJ");
    expectBoardWhole(board);
    std::printf("%zu bytes pasted into the name field, taken in %.1f s\n", pasted.size(), seconds);
}

// Bytes a terminal would act on, in a joke and in a saved name: the board
// shows each as its code page 437 character, and none reaches the terminal.
TEST_F(GameInTerminal, EscapeSequencesAndControlBytesInJokesAndNamesNeverReachTheTerminal) {
    // The bytes ask a terminal to set its title, ring, clear the screen and, with the one-byte
    // form of escape-bracket, turn text red. The literal is split after \x9b because a hex escape
    // swallows every hex digit that follows, and "31" would become part of it.
    const std::string clue = "Odd \x1b]2;PWNED\x07 and \x1b[2J\x9b" "31m\x01\x7f?";
    const std::string answer = "A \x1b[5m\x02 answer";
    writeJokes(clue, answer);
    // The saved name brings control bytes onto the player row as well, once the offer to keep the
    // existing names is accepted.
    folder.write("scores.txt", " 1 \r\n\x1b[5mEv\x07\r\n 5 \r\n");
    for (bool utf8 : {true, false}) {
        std::map<std::string, std::string> environment;
        if (!utf8) environment = {{"LC_ALL", "C"}, {"LANG", "C"}};
        TmuxTerminal terminal(binary, folder.path(), environment);
        std::filesystem::path output = folder.path() / (utf8 ? "utf8.out" : "c.out");
        // The raw output is recorded beside the screen, because a sequence the terminal acts on
        // leaves no glyph behind in the cells.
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
        // These glyphs exist only in the UTF-8 run; the C locale has no way to show them.
        if (utf8) {
            EXPECT_NE(terminal.rowText(2).find("Odd ←]2;PWNED• and ←[2J¢31m☺⌂?"), std::string::npos) << terminal.rowText(2);
            // Only letters are covered: the A and the m of the sequence are hidden, while the
            // arrow, the bracket, the 5 and the face stay visible.
            EXPECT_NE(terminal.rowText(5).find("░ ←[5░☻ ░░░░░░"), std::string::npos) << terminal.rowText(5);
            EXPECT_NE(terminal.rowText(10).find("←[5mEv•"), std::string::npos) << terminal.rowText(10);
        }
        for (const auto& row : board)
            for (const ShownCell& cell : row) EXPECT_GE(cell.glyph, U' ') << "utf8 " << utf8;
        expectBoardWhole(board, utf8);
        EXPECT_EQ(terminal.paneTitle(), title) << "the joke did not set the window title";
        terminal.sendKey("C-c");
        // 130 is 128 plus SIGINT's number 2. Waiting for the end also comes before reading the
        // file, so that the game has nothing more to write.
        EXPECT_EQ(terminal.waitForExit(), 130);
        std::string written = folder.read(output.filename().string());
        // An empty recording would pass all the searches below, so its size is checked first.
        EXPECT_GT(written.size(), 1000u) << "the output was captured";
        EXPECT_EQ(written.find("\x1b]"), std::string::npos) << "no operating-system command, utf8 " << utf8;
        // Escape itself is not in this list, since the game's own drawing needs it.
        for (char control : {'\x01', '\x02', '\x07', '\x7f'})
            EXPECT_EQ(written.find(control), std::string::npos) << "byte " << int(control) << ", utf8 " << utf8;
        // In UTF-8 the byte 9B can be the tail of an ordinary character, as in ╛ (E2 95 9B), so
        // its absence means something only in the C locale.
        if (!utf8) {
            EXPECT_EQ(written.find('\x9b'), std::string::npos);
        }
    }
}

}  // namespace
