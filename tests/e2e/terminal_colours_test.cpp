// The board in terminals other than 80x25 with sixteen colours: centred in
// a larger one, and in the exact VGA colours where the terminal takes 24-bit
// colour.
#include <gtest/gtest.h>

#include <sstream>

#include "e2e/game_in_terminal.h"
#include "e2e/shell_commands.h"
#include "e2e/shown_board.h"
#include "platform/vga/vga_palette.h"

namespace {

using namespace e2e;

// The row of a capture with its colour sequences, 1-based.
std::string capturedRow(const std::string& capture, int row) {
    // A row beyond the end of the capture gives an empty string, in which no colour sequence can
    // be found.
    std::istringstream lines(capture);
    std::string line;
    for (int at = 1; std::getline(lines, line); ++at)
        if (at == row) return line;
    return {};
}

// The colour sequence of a 24-bit foreground (layer 38) or background (48).
std::string colourSequence(int layer, int dosColour) {
    // For example, a colour of red 85, green 255 and blue 255 on layer 38 gives
    // "38;2;85;255;255m". The escape and bracket in front are left out, so the colour is found as
    // the last part of a sequence, and text can be joined on directly behind the m.
    platform::Rgb colour = platform::vgaColour(dosColour);
    return std::to_string(layer) + ";2;" + std::to_string(colour.red) + ";" + std::to_string(colour.green) + ";" +
           std::to_string(colour.blue) + "m";
}

std::string foregroundSequence(int dosColour) { return colourSequence(38, dosColour); }
std::string backgroundSequence(int dosColour) { return colourSequence(48, dosColour); }

TEST_F(GameInTerminal, ALargerTerminalHasTheBoardInItsMiddle) {
    constexpr int columns = 101;
    constexpr int rows = 31;
    // (31 - 25) / 2 leaves 3 rows above the board, and (101 - 80) / 2 is 10 after integer
    // division, so the odd column is left over on the right. Adding top and left to a place on the
    // 80x25 board gives its place in this terminal.
    constexpr int top = (rows - 25) / 2;
    constexpr int left = (columns - 80) / 2;
    TmuxTerminal terminal(binary, folder.path(), {{"BLASTER", cardSetting}}, "tmux-256color", columns, rows);
    ASSERT_TRUE(terminal.waitForDrawing());
    skipTypingOut(terminal);
    ASSERT_TRUE(terminal.waitForAt(14 + top, 38 + left, "Y or N"));
    terminal.sendKey("n");
    ASSERT_TRUE(terminal.waitForAt(15 + top, 36 + left, "How many Players .. (1-4)"));
    ShownScreen shown = terminal.screen();
    EXPECT_EQ(shownText(shown, 1 + top, 18 + left, 1), "╔");
    EXPECT_EQ(shownText(shown, 25 + top, 3 + left, 14), "Chortleon 1.0:");
    expectColours(shown, 1 + top, 2 + left, 14, 1);
    // Row top, here row 3, is the last one above the board. It is compared over the full 101
    // columns, so anything drawn there fails the test.
    EXPECT_EQ(shownText(shown, top, 1, columns), std::string(columns, ' ')) << "above the board";
    EXPECT_EQ(shownText(shown, 1 + top, 1, left), std::string(left, ' ')) << "left of the board";
}

TEST_F(GameInTerminal, ATerminalThatTakes24BitColourShowsTheExactVgaColours) {
    // The command prints "found" only when infocmp knows tmux-direct, so empty output means the
    // description is missing. GTEST_SKIP leaves the test here, before a terminal is started.
    if (run("infocmp tmux-direct >/dev/null 2>&1 && echo found").empty())
        GTEST_SKIP() << "no terminal description with direct colour (package ncurses-term)";
    TmuxTerminal terminal(binary, folder.path(), {{"BLASTER", cardSetting}, {"COLORTERM", "truecolor"}});
    ASSERT_TRUE(terminal.waitForDrawing());
    skipTypingOut(terminal);
    ASSERT_TRUE(terminal.waitForAt(14, 38, "Y or N"));
    std::string question = capturedRow(terminal.capture(), 12);
    // The colour and the words are searched for as one string, so no other sequence may stand
    // between them.
    EXPECT_NE(question.find(foregroundSequence(11) + "Do you have"), std::string::npos) << question;
    terminal.sendKey("n");
    ASSERT_TRUE(terminal.waitFor("How many Players .. (1-4)"));
    std::string wheelTop = capturedRow(terminal.capture(), 1);
    EXPECT_NE(wheelTop.find(foregroundSequence(14)), std::string::npos) << wheelTop;
    EXPECT_NE(wheelTop.find(backgroundSequence(1)), std::string::npos) << wheelTop;
    std::string players = capturedRow(terminal.capture(), 15);
    EXPECT_NE(players.find(foregroundSequence(7)), std::string::npos) << players;
    // Both searches must stop at the same place: a plain ESC[31m before the first 24-bit colour
    // would be found earlier by the shorter pattern, and the positions would differ.
    EXPECT_EQ(players.find("\x1b[3"), players.find("\x1b[38;2;")) << "no colour from the theme: " << players;
}

}  // namespace
