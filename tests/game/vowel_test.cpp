/*
 * Follows the purchase of a vowel from the menu's b key: the price question, the payment of 500,
 * the guess, and its effect on score, turn, revealed answer and letter strip. A helper sets up two
 * players and a joke, then types the keys that lead to the price question, so a test supplies just
 * what follows. Paying comes before guessing, so a vowel that is not there still costs 500, and it
 * also passes the turn. The strip on row 23 is sampled while sounds play, as well as at the end.
 */
#include "game/vowel.h"

#include <gtest/gtest.h>

#include "support/round_fixture.h"

namespace {

using testing_support::Ending;
using testing_support::RoundTest;
using game::SpinMode;

// Stands in the revealed answer for a letter not yet found. The cast is needed because 176 does
// not fit a char that is signed.
const char H = static_cast<char>(176);

struct Vowel : RoundTest {
    // The leading y accepts the question and b picks the menu's purchase. In keys, a first y then
    // pays and the next letter is the guess, so an empty string stops at the price question or the
    // refusal.
    Ending buy(const std::string& answer, int scoreBefore, const std::string& keys) {
        setPlayers({{"ANN", scoreBefore}, {"BOB", 0}});
        useJoke("Clue?", answer);
        headless.keys.type("yb" + keys);
        return playRound();
    }
};

TEST_F(Vowel, ExactlyFiveHundredBuysAndCountsTheVowel) {
    // The x after paying is not a vowel and is ignored without ending the guess. The e is then
    // found four times, and 500 - 500 leaves 0.
    EXPECT_EQ(buy("Bee tree", 500, "yxe"), Ending::ScriptEnded);
    EXPECT_EQ(score(1), 0);
    EXPECT_EQ(headless.text(17, 39, 18), "There are 4 .. E's");
    EXPECT_EQ(round().revealedAnswer, std::string(1, H) + "EE " + H + H + "EE");
    EXPECT_EQ(headless.text(23, 20, 59).find('E'), std::string::npos);
    EXPECT_EQ(headless.text(19, 42, 13), "Press any key");
    EXPECT_EQ(headless.text(11, 24, 2), "$0") << "the payment shows on the panel";
    EXPECT_EQ(headless.game.players.currentPlayer, 1);
    EXPECT_EQ(headless.sounds, (std::vector<std::string>{"wavs\\splat.wav", "wavs\\alrighty.wav", "wavs\\belch1.wav",
                                                         "wavs\\splat.wav", "wavs\\splat.wav", "wavs\\splat.wav"}))
        << "the price key, then the ignored x, then the vowel";
}

TEST_F(Vowel, OneVowelIsStillPlural) {
    EXPECT_EQ(buy("Bee", 900, "yu"), Ending::ScriptEnded);
    EXPECT_EQ(headless.text(17, 38, 20), "There aren't any U's");
    EXPECT_EQ(headless.game.players.currentPlayer, 2);
    // The missed U was paid for all the same: 900 - 500 = 400.
    EXPECT_EQ(score(1), 400);
    buy("Bat", 900, "ya");
    EXPECT_EQ(headless.text(17, 39, 18), "There are 1 .. A's");
}

TEST_F(Vowel, BelowFiveHundredIsTurnedAway) {
    // One dollar short is refused and nothing is taken, whereas the exact 500 of the first test is
    // enough.
    EXPECT_EQ(buy("Bee", 499, ""), Ending::ScriptEnded);
    EXPECT_EQ(headless.text(15, 28, 44), "Hey! You need more than $500 to buy a vowel.");
    EXPECT_EQ(headless.cell(15, 28).foreground, 7);
    EXPECT_EQ(headless.sounds.back(), "wavs\\scream.wav");
    EXPECT_EQ(score(1), 499);
}

TEST_F(Vowel, OnlyLowerCaseNDeclinesAndStartsASpin) {
    // The capital N is taken as consent, so 600 - 500 leaves 100 while the game waits for a guess.
    EXPECT_EQ(buy("Bee", 600, "N"), Ending::ScriptEnded);
    EXPECT_EQ(score(1), 100) << "upper-case N buys";
    buy("Eau", 600, "n");
    EXPECT_EQ(score(1), 600);
    EXPECT_EQ(headless.text(17, 38, 23), "Press any key to select") << "declining spins even without consonants";
}

TEST_F(Vowel, BuyingAFoundVowelAgainMissesAndChoiceStaysPending) {
    headless.game.round.spinMode = SpinMode::Choice;
    // The first purchase finds E, and k answers the key wait that follows. Then b and y buy again,
    // and the second e misses because E has already been called. Two payments bring 1500 down to
    // 500, and the Choice set beforehand is untouched by either.
    EXPECT_EQ(buy("Bee", 1500, "yek" "by" "e"), Ending::ScriptEnded);
    EXPECT_EQ(score(1), 500);
    EXPECT_EQ(headless.text(17, 38, 20), "There aren't any E's");
    EXPECT_EQ(headless.game.players.currentPlayer, 2);
    EXPECT_EQ(round().spinMode, SpinMode::Choice);
}

// The message box is redrawn when the purchase begins, which wipes its
// bottom row; the strip of letters still to call is put back at once.
TEST_F(Vowel, TheLetterStripStaysOnRowTwentyThreeWhateverTheOutcome) {
    struct Case {
        const char* outcome;
        int scoreBefore;
        std::string keys;
    };
    const Case cases[] = {
        {"bought, and missed", 900, "yu"},
        {"bought, and found", 900, "ye"},
        {"turned away", 499, ""},
        {"declined", 900, "n"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> stripAtEachSound;
        bool purchaseUnderWay = false;
        // The lambda refers to locals of this pass, so it is replaced before the next game runs.
        // The strip is read before the flag is set, which leaves out the menu's own belch and
        // starts sampling with the sound after it.
        headless.onSound = [&](const std::string& file) {
            if (purchaseUnderWay) stripAtEachSound.push_back(headless.text(23, 20, 59));
            if (file == "wavs\\belch1.wav") purchaseUnderWay = true;  // the menu's answer to "b"
        };
        EXPECT_EQ(buy("Bee", c.scoreBefore, c.keys), Ending::ScriptEnded) << c.outcome;
        EXPECT_FALSE(stripAtEachSound.empty()) << c.outcome;
        // Calling E blanks its place in the strip without closing the gap, so the strip keeps its
        // length and the other letters their columns.
        std::string stripWithoutE = game::freshLetterStrip;
        stripWithoutE[stripWithoutE.find('E')] = ' ';
        // When E is found, sounds play both before and after it leaves the strip, so either form
        // may be seen. In the other cases the fresh strip is the one acceptable form.
        for (const std::string& shown : stripAtEachSound)
            EXPECT_TRUE(shown == game::freshLetterStrip || (c.keys == "ye" && shown == stripWithoutE))
                << c.outcome << ": " << shown;
        EXPECT_EQ(headless.text(23, 20, 59), c.keys == "ye" ? stripWithoutE : game::freshLetterStrip) << c.outcome;
    }
}

TEST_F(Vowel, PriceQuestionAndGuessLine) {
    EXPECT_EQ(buy("Bee", 500, ""), Ending::ScriptEnded);
    EXPECT_EQ(headless.text(15, 31, 35), "It'll cost you $500 to buy a vowel.");
    // Column 46 holds the dollar sign, 15 cells after the text starts at 31. Column 40 on row 17
    // is likewise the Y of the key hint.
    EXPECT_EQ(headless.cell(15, 46).foreground, 14);
    EXPECT_EQ(headless.text(17, 34, 29), "Press Y to buy or N to cancel");
    EXPECT_EQ(headless.cell(17, 40).foreground, 14);
    headless.keys.press("y");
    // Nothing was paid in the first run, so the 500 is still there and the purchase can be entered
    // again, this time with a y to reach the guess line.
    EXPECT_EQ(headless.runFrom(game::PlayState::BuyVowel), Ending::ScriptEnded);
    EXPECT_EQ(headless.text(17, 28, 44), "                  GUESS                     ");
    EXPECT_TRUE(headless.cell(17, 46).blink);
}

}  // namespace
