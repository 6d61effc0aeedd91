/*
 * Checks the instruction text and how its six pages are shown and turned. The fixture fills the
 * lines into the game state and turns sound on; showInstructions then shows a page, waits for a
 * key and plays a sound. One test uses that sound as a marker for each page, another uses an idle
 * limit to stop on the first.
 */
#include "screen/instructions.h"

#include <gtest/gtest.h>

#include "game/prompts.h"
#include "support/headless_game.h"

namespace {

using testing_support::HeadlessGame;

struct Instructions : ::testing::Test {
    Instructions() {
        game::fillInstructionLines(headless.game);
        headless.game.soundEnabled = true;
    }
    HeadlessGame headless;
};

TEST_F(Instructions, LinesFitTheirPages) {
    const auto& lines = headless.game.instructionLines;
    EXPECT_EQ(lines[2], "You are given the first line of a joke and you must try to");
    EXPECT_EQ(lines[8], "this version there are also some extra \"fun\" bits added");
    EXPECT_EQ(lines[42], "characters long and must have the same amount of jokes.");
    for (int line = 1; line <= game::instructionLineCount; ++line) {
        // Lines count from 1. Those from 46 on belong to the narrower last page, whose title
        // stands at column 40: 38 characters from there end in column 77, as do 58 from column 20.
        EXPECT_LE(lines[line].size(), line >= 46 ? 38u : 58u) << line;
        if (!lines[line].empty()) {
            EXPECT_NE(lines[line].front(), ' ') << line;
            EXPECT_NE(lines[line].back(), ' ') << line;
        }
    }
    for (int empty : {5, 12, 15, 19, 27, 37, 38, 44, 45, 46, 47}) EXPECT_TRUE(lines[empty].empty()) << empty;
}

TEST_F(Instructions, SixPagesEachTurnedByAKeyWithASplat) {
    std::vector<std::string> firstRows;
    // The sound comes while the page being left still stands, so row 14 gives the top line of each
    // page in turn.
    headless.onSound = [&](const std::string&) { firstRows.push_back(headless.text(14, 20, 58)); };
    headless.keys.type("abcde").press(std::string("\0H", 2));
    headless.run([&] { game::showInstructions(headless.session); });
    ASSERT_EQ(firstRows.size(), 6u);
    EXPECT_EQ(firstRows[0].substr(0, 52), headless.game.instructionLines[1]);
    EXPECT_EQ(firstRows[1].substr(0, 21), "LOSE HALF and CHOICE.");
    EXPECT_EQ(firstRows[5], std::string(58, ' ')) << "the last page starts with two blank lines";
    EXPECT_TRUE(headless.keys.empty()) << "keys typed ahead turn one page each";
    EXPECT_EQ(headless.text(23, 42, 13), "Press any key");
    EXPECT_EQ(headless.text(16, 40, 13), "CHORTLEON 1.0");
    EXPECT_EQ(headless.cell(16, 40).foreground, 15);
    EXPECT_EQ(headless.text(21, 20, 58), std::string(58, ' '));
    EXPECT_EQ(headless.text(22, 20, 58), std::string(58, ' '));
    EXPECT_EQ(headless.console.currentForeground(), 15);
    EXPECT_EQ(headless.console.currentBackground(), 1);
}

TEST_F(Instructions, PageRowsInGreyFromColumnTwenty) {
    headless.keys.idleLimitSeconds = 1;
    headless.run([&] { game::showInstructions(headless.session); });
    EXPECT_EQ(headless.text(15, 20, 58), headless.game.instructionLines[2]);
    EXPECT_EQ(headless.cell(15, 20).foreground, 7);
    EXPECT_EQ(headless.cell(15, 20).background, 1);
    EXPECT_EQ(headless.text(22, 20, 52), headless.game.instructionLines[9]);
}

}  // namespace
