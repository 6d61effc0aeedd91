/*
 * Draws boxes, the game board, the player panel and the message area, then reads back characters
 * and colours cell by cell. The screen functions work on the console alone, while the game
 * functions take the session and show what the game state holds, so tests set that state before
 * drawing. Colours left on the console are checked too, because later prints take them over.
 */
#include <gtest/gtest.h>

#include "game/game_state.h"
#include "screen/board.h"
#include "screen/box.h"
#include "screen/console.h"
#include "game/prompts.h"
#include "game/wheel.h"
#include "support/headless_game.h"

namespace {

using testing_support::HeadlessGame;

// Takes ints because codes above 127 would not fit a signed char in a braced list; the cast keeps
// the byte.
std::string cp437(std::initializer_list<int> codes) {
    std::string text;
    for (int code : codes) text += static_cast<char>(code);
    return text;
}

TEST(DrawBox, FramesFillsAndColoursItsMargins) {
    HeadlessGame headless;
    // The numbers are top row, height, left margin column, frame width, foreground and background.
    // The margins lie outside the width: 6 wide from column 5 paints columns 5 to 12, with the
    // frame in 6 to 11.
    screen::drawBox(headless.console, 3, 4, 5, 6, 14, 1, screen::FrameStyle::Single);
    EXPECT_EQ(headless.text(3, 5, 8), " " + cp437({218, 196, 196, 196, 196, 191}) + " ");
    EXPECT_EQ(headless.text(4, 5, 8), " " + cp437({179}) + "    " + cp437({179}) + " ");
    EXPECT_EQ(headless.text(5, 5, 8), " " + cp437({179}) + "    " + cp437({179}) + " ");
    EXPECT_EQ(headless.text(6, 5, 8), " " + cp437({192, 196, 196, 196, 196, 217}) + " ");
    EXPECT_EQ(headless.text(7, 5, 8), "        ");
    for (int column = 5; column <= 12; ++column) {
        EXPECT_EQ(headless.cell(3, column).foreground, 14);
        EXPECT_EQ(headless.cell(3, column).background, 1);
    }
    EXPECT_EQ(headless.cell(3, 13).background, 0) << "the box ends with its right margin";
    EXPECT_EQ(headless.console.currentForeground(), 14);
}

TEST(DrawBox, SmallHeightsAndWidths) {
    HeadlessGame headless;
    screen::drawBox(headless.console, 2, 2, 1, 4, 7, 0, screen::FrameStyle::Double);
    EXPECT_EQ(headless.text(2, 1, 6), " " + cp437({201, 205, 205, 187}) + " ");
    EXPECT_EQ(headless.text(3, 1, 6), " " + cp437({200, 205, 205, 188}) + " ") << "height 2: top and bottom only";

    // By plain arithmetic a height of 0 would put the bottom in row 9, above the top; it is drawn
    // in row 11 instead.
    screen::drawBox(headless.console, 10, 0, 1, 4, 7, 0, screen::FrameStyle::Double);
    EXPECT_EQ(headless.text(11, 2, 1), cp437({200})) << "height below 2: bottom still on the row below the top";

    screen::drawBox(headless.console, 15, 3, 1, 2, 7, 0, screen::FrameStyle::Single);
    EXPECT_EQ(headless.text(15, 1, 4), " " + cp437({218, 191}) + " ") << "width 2: corners only";
    EXPECT_EQ(headless.text(16, 1, 4), " " + cp437({179, 179}) + " ");
}

TEST(DrawBoard, RegionsAndTheColoursLeft) {
    HeadlessGame headless;
    // The wheel labels come from the game state and must be filled in before drawing, or the
    // checks on rows 2 and 22 would fail.
    game::fillWheelLabels(headless.game);
    game::drawBoard(headless.session);
    EXPECT_EQ(headless.console.currentForeground(), 10);
    EXPECT_EQ(headless.console.currentBackground(), 0);
    // wheel frame
    EXPECT_EQ(headless.text(1, 1, 15), " " + cp437({218}) + std::string(11, static_cast<char>(196)) + cp437({191}) + " ");
    EXPECT_EQ(headless.text(23, 2, 1), cp437({192}));
    // wheel column, alternating resting colours
    EXPECT_EQ(headless.text(2, 3, 11), " DOUBLE UP ");
    EXPECT_EQ(headless.text(22, 3, 11), "  CHOICE   ");
    EXPECT_EQ(headless.cell(2, 3).background, 7);
    EXPECT_EQ(headless.cell(3, 3).background, 3);
    EXPECT_EQ(headless.cell(3, 3).foreground, 4);
    // joke frame with headings and separator
    EXPECT_EQ(headless.text(1, 46, 4), "CLUE");
    EXPECT_EQ(headless.cell(1, 46).foreground, 15);
    EXPECT_EQ(headless.text(4, 45, 6), "ANSWER");
    // 199 and 182 join the single separator line to the double sides of the frame.
    EXPECT_EQ(headless.text(4, 18, 1), cp437({199}));
    EXPECT_EQ(headless.text(4, 79, 1), cp437({182}));
    EXPECT_EQ(headless.text(4, 44, 1), cp437({196}));
    EXPECT_EQ(headless.text(7, 18, 1), cp437({200}));
    // message box
    EXPECT_EQ(headless.text(13, 18, 1), cp437({201}));
    EXPECT_EQ(headless.text(23, 79, 1), cp437({188}));
    EXPECT_EQ(headless.cell(18, 40).background, 1);
    // blank gaps stay blank on black
    for (int row : {8, 12}) EXPECT_EQ(headless.text(row, 16, 65), std::string(65, ' '));
    EXPECT_EQ(headless.cell(8, 40).background, 0);
    EXPECT_EQ(headless.cell(5, 16).background, 0);
    // player panel
    EXPECT_EQ(headless.text(9, 17, 64), "    PLAYER 1        PLAYER 2        PLAYER 3        PLAYER 4    ");
    EXPECT_EQ(headless.cell(9, 21).foreground, 14);
    // Each player has a slot of 16 columns, the first from column 17. "No-One" is 6 wide and
    // starts at 17 + (16 - 6) / 2 = 22; "$0" starts at 24.
    EXPECT_EQ(headless.text(10, 22, 6), "No-One");
    EXPECT_EQ(headless.cell(10, 22).foreground, 10);
    EXPECT_EQ(headless.text(11, 24, 2), "$0");
}

TEST(ShowPlayers, CentresNamesAndScoresHalfToEven) {
    HeadlessGame headless;
    auto& players = headless.game.players;
    // Index 0 is not shown; slots 1 to 4 start in columns 17, 33, 49 and 65. An item starts at its
    // slot's column + (16 - length) / 2, and a half goes to the even column: "Abcde" gives 22.5
    // and so 22, "Bob" 39.5 and so 40, "$1500" 38.5 and so 38.
    players.playerNames = {"", "Abcde", "Bob", "Jo", "Exactly10!"};
    players.playerScores = {0, 500, 1500, -50, 0};
    players.playerCount = 2;
    game::showPlayers(headless.session);
    EXPECT_EQ(headless.text(10, 22, 5), "Abcde") << "22.5 goes to 22";
    EXPECT_EQ(headless.text(10, 40, 3), "Bob") << "39.5 goes to 40";
    EXPECT_EQ(headless.text(10, 56, 2), "Jo");
    EXPECT_EQ(headless.text(10, 68, 10), "Exactly10!");
    EXPECT_EQ(headless.text(11, 23, 4), "$500");
    EXPECT_EQ(headless.text(11, 38, 5), "$1500");
    EXPECT_EQ(headless.text(11, 55, 5), " $50 ") << "a negative score shows without its sign; 55.5 goes to 56";
    EXPECT_EQ(headless.text(11, 72, 2), "$0") << "slots beyond the player count are shown too";
}

TEST(ShowPlayers, RedrawWipesALongerOldName) {
    HeadlessGame headless;
    headless.game.players.playerNames[1] = "Longername";
    game::showPlayers(headless.session);
    // The new name takes columns 24 and 25, while the old one filled 20 to 29; reading the whole
    // slot would show leftovers on either side.
    headless.game.players.playerNames[1] = "Al";
    game::showPlayers(headless.session);
    EXPECT_EQ(headless.text(10, 17, 16), "       Al       ");
}

TEST(ClearMessageArea, EmptyBoxLeavingWhiteOnBlue) {
    HeadlessGame headless;
    headless.console.moveCursor(15, 30);
    headless.console.printText("old prompt");
    screen::clearMessageArea(headless.console);
    EXPECT_EQ(headless.text(15, 19, 60), std::string(60, ' '));
    EXPECT_EQ(headless.console.currentForeground(), 15);
    EXPECT_EQ(headless.console.currentBackground(), 1);
}

TEST(WaitAnyKey, PromptThenAnyKeyThenSplat) {
    HeadlessGame headless;
    headless.game.soundEnabled = true;
    screen::clearMessageArea(headless.console);
    // An extended key is two bytes but one press; the empty queue at the end shows that nothing of
    // it is left for the next prompt.
    headless.keys.press(std::string("\0P", 2));
    game::waitAnyKey(headless.session);
    EXPECT_EQ(headless.text(17, 28, 40), "              Press any key.            ");
    EXPECT_EQ(headless.cell(17, 42).foreground, 14);
    EXPECT_EQ(headless.cell(17, 42).background, 1);
    EXPECT_EQ(headless.sounds, std::vector<std::string>{"wavs\\splat.wav"});
    EXPECT_TRUE(headless.keys.empty());
}

}  // namespace
