/*
 * Exercises the menu a player sees at the start of a turn: its layout and colours, the keys it
 * accepts, and where each choice leads. Some tests play a round from its question, where y accepts
 * the joke, while others set the consonant counts by hand and enter at PlayState::TurnMenu. The
 * menu compares consonants found with those in the answer to decide whether rolling is on offer. A
 * run ends when its keys are used up, so the screen shows the place the last key led to.
 */
#include "game/turn_menu.h"

#include <gtest/gtest.h>

#include "support/round_fixture.h"

namespace {

using testing_support::Ending;
using testing_support::RoundTest;

struct TurnMenu : RoundTest {};

TEST_F(TurnMenu, OffersRollWhileConsonantsRemain) {
    useJoke("Clue?", "Tea");
    headless.keys.type("y");
    EXPECT_EQ(playRound(), Ending::ScriptEnded);
    EXPECT_EQ(headless.text(14, 47, 6), "(R)oll");
    EXPECT_EQ(headless.cell(14, 47).foreground, 15);
    // The key letter is coloured 12 between parentheses coloured 15, so three neighbouring cells
    // are checked to catch a colour that spills over.
    EXPECT_EQ(headless.cell(14, 48).foreground, 12);
    EXPECT_EQ(headless.cell(14, 49).foreground, 15);
    EXPECT_EQ(headless.text(16, 47, 13), "(B)uy a Vowel");
    EXPECT_EQ(headless.cell(16, 47).foreground, 15);
    EXPECT_EQ(headless.text(18, 47, 14), "(I)nstructions");
    EXPECT_EQ(headless.text(20, 47, 16), "(S)olve the Joke");
    EXPECT_EQ(headless.text(22, 47, 21), "(Q)uit this cool game");
    EXPECT_EQ(headless.text(18, 34, 6), "SELECT");
    EXPECT_EQ(headless.cell(18, 34).foreground, 12);
    EXPECT_TRUE(headless.cell(18, 34).blink);
    EXPECT_EQ(headless.text(9, 21, 8), "PLAYER 1");
    EXPECT_TRUE(headless.cell(9, 21).blink);
    EXPECT_FALSE(headless.cell(9, 37).blink) << "only the player on turn blinks";
}

TEST_F(TurnMenu, NoMoreConsonantsTurnsTheNextParenthesisYellowAndRefusesToRoll) {
    useJoke("Clue?", "Aye aye");
    headless.keys.type("y");
    EXPECT_EQ(playRound(), Ending::ScriptEnded);
    // Y is counted as a consonant, and one that occurs twice counts once, so the answer holds 1.
    // Setting consonantsFound to the same number leaves nothing to roll for.
    ASSERT_EQ(round().consonantsInAnswer, 1);
    headless.game.round.consonantsFound = 1;
    // Playing the round up to the menu made sounds of its own. They are dropped so that the list
    // shows just what the refused keys cause.
    headless.sounds.clear();
    headless.keys.type("rRBISQ");
    EXPECT_EQ(headless.runFrom(game::PlayState::TurnMenu), Ending::ScriptEnded);
    EXPECT_EQ(headless.text(14, 47, 18), "No more Consonants");
    EXPECT_EQ(headless.cell(14, 47).foreground, 14);
    EXPECT_EQ(headless.cell(16, 47).foreground, 14) << "the ( keeps the yellow of the line before";
    EXPECT_EQ(headless.cell(18, 47).foreground, 15);
    EXPECT_TRUE(headless.sounds.empty()) << "r without consonants and the upper-case keys do nothing";
    EXPECT_TRUE(headless.keys.empty());
}

TEST_F(TurnMenu, ActionKeysPlayTheirSoundsAndHandOver) {
    struct Case {
        const char* key;
        const char* sound;
        const char* shownText;
        int row, column;
    };
    const Case cases[] = {
        {"r", "wavs\\squeaky.wav", "Press any key to select", 17, 38},
        {"b", "wavs\\belch1.wav", "Hey! You need more than $500 to buy a vowel.", 15, 28},
        {"s", "wavs\\quack.wav", "So you reckon you know what the answer is?", 14, 28},
        {"q", nullptr, "Are you sure you want to Quit?", 15, 34},
    };
    for (const Case& c : cases) {
        headless.sounds.clear();
        // No joke is in play here, so the count is given by hand. Without a consonant left to
        // find, r would be refused and its case would fail.
        headless.game.round.consonantsInAnswer = 3;
        headless.keys.press(c.key);
        EXPECT_EQ(headless.runFrom(game::PlayState::TurnMenu), Ending::ScriptEnded) << c.key;
        // Stops before front() is called on an empty list. A null sound marks a key that must stay
        // silent, which is checked in the else branch.
        ASSERT_FALSE(c.sound && headless.sounds.empty()) << c.key;
        if (c.sound) {
            EXPECT_EQ(headless.sounds.front(), c.sound) << c.key;
        } else {
            EXPECT_TRUE(headless.sounds.empty()) << c.key;
        }
        EXPECT_EQ(headless.text(c.row, c.column, static_cast<int>(std::string(c.shownText).size())), c.shownText)
            << c.key;
    }
}

TEST_F(TurnMenu, InstructionsThenTheMenuAgain) {
    headless.game.round.consonantsInAnswer = 2;
    // The i opens the instructions and the six digits turn one page each. No key is left over, so
    // the script ends back at the menu.
    headless.keys.type("i123456");
    EXPECT_EQ(headless.runFrom(game::PlayState::TurnMenu), Ending::ScriptEnded);
    EXPECT_EQ(headless.sounds.front(), "wavs\\fart.wav");
    EXPECT_EQ(headless.sounds.size(), 7u) << "the fart, then a splat for each of the six pages";
    EXPECT_EQ(headless.text(14, 47, 6), "(R)oll");
    EXPECT_EQ(headless.text(18, 34, 6), "SELECT");
    EXPECT_TRUE(headless.cell(9, 21).blink) << "the player's label still blinks";
}

}  // namespace
