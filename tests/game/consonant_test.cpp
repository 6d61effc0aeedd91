/*
 * Plays scripted turns in which a spin lands on a chosen segment and a consonant is called, then
 * checks money, letters, screen, sounds and whose turn it is. Most tests go through callAfterSpin,
 * which queues the joke, the landings and the keys before the round runs. A script that runs out
 * leaves the game where it was waiting, so the checks read the state after the last key. Modes
 * such as Double are set before the round and must survive its start.
 */
#include "game/consonant.h"

#include <gtest/gtest.h>

#include "support/round_fixture.h"

namespace {

using testing_support::Ending;
using testing_support::RoundTest;
using game::SpinMode;

// Stands in the expected answer for a letter still covered. The cast is needed because 176 is
// above the range of a signed char.
const char H = static_cast<char>(176);

struct Consonant : RoundTest {
    // Starts a round on the answer and spins the wheel onto segment, then
    // types the keys.
    Ending callAfterSpin(const std::string& answer, int segment, const std::string& keys, int laterSegment = 2) {
        // In the script "y" accepts the joke, "r" spins and the space is used up by the spin, so
        // keys begins at the question or the letter prompt. laterSegment matters only when the
        // keys lead to a second spin.
        useJoke("Clue?", answer);
        spinsLandOn({segment, laterSegment});
        headless.keys.type("yr " + keys);
        return playRound();
    }
};

TEST_F(Consonant, ALetterThreeTimesPaysOnceAndUncoversEveryPlace) {
    std::string echo;
    int echoColour = -1;
    // The echo is read while the sound plays, to catch the prompt as it stood at that moment. The
    // 20 characters from column 37 end at column 56, which is why the colour of the T is taken
    // there.
    headless.onSound = [&](const std::string& file) {
        if (file != "wavs\\wowowowo.wav") return;
        echo = headless.text(17, 37, 20);
        echoColour = headless.cell(17, 56).foreground;
    };
    EXPECT_EQ(callAfterSpin("Tot tips", 7, "t"), Ending::ScriptEnded);
    EXPECT_EQ(score(1), 500);
    EXPECT_EQ(round().revealedAnswer, std::string("T") + H + "T T" + H + H + H);
    EXPECT_EQ(round().remainingLetters, " O   IPS");
    EXPECT_EQ(round().consonantsFound, 1);
    EXPECT_EQ(headless.text(15, 24, 52), "                WOW!  You won $ 500                 ");
    EXPECT_EQ(echo, "Pick a letter ANN  T") << "the call is echoed after the prompt";
    EXPECT_EQ(echoColour, 4);
    EXPECT_EQ(headless.sounds.back(), "wavs\\wowowowo.wav");
    EXPECT_EQ(headless.text(23, 20, 59), " B C D F G H J K L M N P Q R S   U V W X Y Z --- A E I O U ");
    EXPECT_EQ(headless.game.players.currentPlayer, 1);
}

TEST_F(Consonant, LowerAndUpperCaseCallTheSameLetter) {
    EXPECT_EQ(callAfterSpin("Tot", 2, "T"), Ending::ScriptEnded);
    EXPECT_EQ(score(1), 100);
}

// The first t pays $500, k moves on, and "r " spins onto segment 7 again. The second t finds no T
// left in the answer, so it counts as a miss although the answer contains that letter.
TEST_F(Consonant, RepeatedCallMissesAndPassesTheTurn) {
    EXPECT_EQ(callAfterSpin("Tot tips", 7, "tkr t", 7), Ending::ScriptEnded);
    EXPECT_EQ(headless.game.players.currentPlayer, 2) << "the repeat missed";
    EXPECT_EQ(score(1), 500) << "both spins landed on $500; only the first call paid";
    EXPECT_EQ(headless.text(15, 24, 52), "                 DUH!!  No match.                   ");
    EXPECT_EQ(round().consonantsFound, 1);
}

TEST_F(Consonant, MissStrikesTheLetterAndPassesTheTurn) {
    EXPECT_EQ(callAfterSpin("Tot", 2, "z"), Ending::ScriptEnded);
    EXPECT_EQ(headless.game.players.currentPlayer, 2);
    EXPECT_EQ(headless.text(23, 20, 59).find('Z'), std::string::npos);
    EXPECT_EQ(headless.sounds.back(), "wavs\\scream.wav");
}

// The vowel, the space, the digit, the punctuation and Escape are each turned down, and the game
// is still waiting for a letter when the script ends. The remaining letters are therefore the
// whole answer in capitals.
TEST_F(Consonant, VowelsAndNonLettersAreRefusedWithoutCost) {
    EXPECT_EQ(callAfterSpin("Tot 2 go", 2, "o 2!\x1b"), Ending::ScriptEnded);
    EXPECT_EQ(headless.text(17, 37, 18), "Pick a letter ANN ") << "asked again after the vowel";
    EXPECT_EQ(headless.text(15, 24, 20), std::string(20, ' '));
    EXPECT_EQ(score(1), 0);
    EXPECT_EQ(round().consonantsFound, 0);
    EXPECT_EQ(round().remainingLetters, "TOT 2 GO");
}

// Segment 16 is worth $650 here, so the doubled hit pays 1300, and spinAmount holds the doubled
// sum too. The hit uses up the mode, which returns to Normal.
TEST_F(Consonant, DoubleDoublesAHitAndIsLostOnAMiss) {
    headless.game.round.spinMode = SpinMode::Double;
    EXPECT_EQ(callAfterSpin("Tot", 16, "t"), Ending::ScriptEnded);
    EXPECT_EQ(score(1), 1300);
    EXPECT_EQ(round().spinAmount, 1300);
    EXPECT_EQ(round().spinMode, SpinMode::Normal);
    EXPECT_EQ(headless.text(15, 24, 37), "                WOW!  You won $ 1300 ");
}

TEST_F(Consonant, DoubleIsLostOnAMiss) {
    headless.game.round.spinMode = SpinMode::Double;
    EXPECT_EQ(callAfterSpin("Tot", 16, "z"), Ending::ScriptEnded);
    EXPECT_EQ(round().spinMode, SpinMode::Normal);
    EXPECT_EQ(score(1), 0);
}

TEST_F(Consonant, ChoiceRollAgainKeepsItPending) {
    for (const char* key : {"r", "R"}) {
        headless.game.round.spinMode = SpinMode::Choice;
        headless.sounds.clear();
        // Starting at SpinWheel skips the set-up of a round, so the number of consonants is given
        // by hand. The sounds are cleared above so that the first pass cannot satisfy the second
        // pass's check.
        headless.game.round.consonantsInAnswer = 3;
        spinsLandOn({18});
        headless.keys.type(std::string(" ") + key);
        EXPECT_EQ(headless.runFrom(game::PlayState::SpinWheel), Ending::ScriptEnded);
        EXPECT_EQ(round().spinMode, SpinMode::Choice) << key;
        EXPECT_EQ(round().spinAmount, 1000) << key;
        EXPECT_EQ(headless.game.players.currentPlayer, 1) << key;
        EXPECT_EQ(headless.sounds.back(), "wavs\\splat.wav") << key;
        EXPECT_EQ(headless.text(18, 34, 6), "SELECT") << key;
    }
}

// At the question x does nothing, A accepts the $1000 and t is then the call.
TEST_F(Consonant, ChoiceAcceptedThenCall) {
    headless.game.round.spinMode = SpinMode::Choice;
    EXPECT_EQ(callAfterSpin("Tot", 18, "xAt"), Ending::ScriptEnded);
    EXPECT_EQ(round().spinMode, SpinMode::Normal);
    EXPECT_EQ(score(1), 1000);
}

// There is no second "r" in the script: after k the wheel spins again by itself, onto the $100
// segment, and t is called at once.
TEST_F(Consonant, ChoiceThenDoubleUpDoublesTheNextHit) {
    headless.game.round.spinMode = SpinMode::Choice;
    useJoke("Clue?", "Tot");
    spinsLandOn({1, 2});
    headless.keys.type("yr k t");
    EXPECT_EQ(playRound(), Ending::ScriptEnded);
    EXPECT_EQ(score(1), 200) << "DOUBLE UP replaced the CHOICE, so no question, and $100 doubled";
}

// The k after the call brings the second splat; without it the list would end at wowowowo, as in
// the first test.
TEST_F(Consonant, SoundsInOrder) {
    EXPECT_EQ(callAfterSpin("Tot", 2, "tk"), Ending::ScriptEnded);
    EXPECT_EQ(headless.sounds,
              (std::vector<std::string>{"wavs\\splat.wav", "wavs\\alrighty.wav", "wavs\\squeaky.wav", "wavs\\quack.wav",
                                        "wavs\\wowowowo.wav", "wavs\\splat.wav"}));
    EXPECT_TRUE(headless.cell(9, 21).blink) << "the menu marks player 1 again on the redrawn panel";
}

}  // namespace
