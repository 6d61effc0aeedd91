/*
 * Plays rounds up to an attempt at solving the joke and checks what a right, wrong or cancelled
 * guess does to score, turn, screen and sounds. Most tests go through Solve::solve, which fixes
 * the players and jokes and queues the keys before playing, so each test adds only what is typed
 * into the guess and after it. The comparison itself is also tested alone through guessMatches.
 */
#include "game/solve.h"

#include <gtest/gtest.h>

#include "support/round_fixture.h"

namespace {

using testing_support::Ending;
using testing_support::RoundTest;
using game::SpinMode;

const std::string enter = "\r", escape = "\x1b";

// The y accepts the joke, s picks solving from the menu and g goes on from the warning to the
// guess, so keys starts with the guess itself. The second joke is there for the round that follows
// a win.
struct Solve : RoundTest {
    Ending solve(const std::string& answer, int scoreBefore, const std::string& keys) {
        setPlayers({{"ANN", scoreBefore}, {"BOB", 40}});
        useJokes({{"Clue?", answer}, {"Next clue?", "Next"}}, {1, 2});
        headless.keys.type("ysg" + keys);
        return playRound();
    }
};

TEST_F(Solve, RightInMixedCaseWinsTheBonusAndTheNextRound) {
    // Set before the round starts, as the choice has to outlast both this round's set-up and the
    // next one's.
    headless.game.round.spinMode = SpinMode::Choice;
    EXPECT_EQ(solve("It's a Dog-Eat-Dog world.", 300, "it'S a dOG-eat-DOG WORLD." + enter + "k"),
              Ending::ScriptEnded);
    EXPECT_EQ(score(1), 500);
    EXPECT_EQ(headless.game.players.currentPlayer, 1) << "the solver kicks off the next round";
    EXPECT_EQ(round().jokeIndex, 2);
    EXPECT_EQ(headless.text(2, 43, 10), "Next clue?");
    EXPECT_EQ(round().spinMode, SpinMode::Choice) << "a pending CHOICE carries into the new round";
    std::vector<std::string> expected = {"wavs\\splat.wav", "wavs\\alrighty.wav", "wavs\\quack.wav", "wavs\\badstuff.wav",
                                         "wavs\\splat.wav", "wavs\\whoop.wav",   "wavs\\splat.wav"};
    EXPECT_EQ(headless.sounds, expected);
}

TEST_F(Solve, RightGuessScreenBeforeTheKey) {
    EXPECT_EQ(solve("Dog", 0, "dog" + enter), Ending::ScriptEnded);
    EXPECT_EQ(headless.text(16, 24, 50), "Congrats!!  You guessed it!  You get an extra $200");
    EXPECT_EQ(headless.text(18, 24, 51), "Press any key .. You get to kick off the next round");
    EXPECT_EQ(headless.cell(18, 24).foreground, 14);
    EXPECT_EQ(headless.text(11, 23, 4), "$200");
}

TEST_F(Solve, TheNextRoundAsksAboutItsJokeInAnEmptyMessageBox) {
    EXPECT_EQ(solve("Dog", 0, "dog" + enter + "k"), Ending::ScriptEnded);
    ASSERT_EQ(round().jokeIndex, 2);
    EXPECT_EQ(headless.messageBoxRows(), testing_support::messageBoxHolding({{16, 30, "Is this question O.K? ... Yes or No "}}))
        << "the win's messages are gone";
}

// An exact half goes to the even number: 375 gives 187.5 and becomes 188, while the 125 of the
// next test gives 62.5 and becomes 62.
TEST_F(Solve, WrongByOneBlankHalvesTheScoreAndPassesTheTurn) {
    headless.game.round.spinMode = SpinMode::Choice;
    EXPECT_EQ(solve("Hot dog", 375, "hotdog" + enter), Ending::ScriptEnded);
    EXPECT_EQ(score(1), 188);
    EXPECT_EQ(headless.game.players.currentPlayer, 2);
    EXPECT_EQ(round().spinMode, SpinMode::Choice);
    EXPECT_EQ(headless.text(15, 32, 31), " You idiot!!  You got it wrong!");
    EXPECT_EQ(headless.text(17, 32, 32), "You've just lost half your score");
    EXPECT_EQ(headless.text(21, 33, 30), "Press any key, you dopey fool!");
    EXPECT_EQ(headless.cell(21, 33).foreground, 14);
    EXPECT_EQ(headless.sounds.back(), "wavs\\termnatd.wav");
    EXPECT_EQ(headless.text(11, 23, 4), "$188");
}

TEST_F(Solve, EscapeAtOnceSubmitsAnEmptyGuess) {
    EXPECT_EQ(solve("Dog", 125, escape), Ending::ScriptEnded);
    EXPECT_EQ(score(1), 62);
}

// The last blank at or before character 57 is character 54, so the first field takes 54 characters
// and the second the remaining 9. Nothing is put between them when they are joined, so the blank
// at the cut has to be typed.
TEST_F(Solve, LongAnswerTakesTwoFieldsJoinedAsTyped) {
    std::string answer = std::string(50, 'a') + " bc def" + " ghijk";  // 63 characters
    std::string first = std::string(50, 'a') + " bc ";                 // up to the blank the board cuts at
    EXPECT_EQ(solve(answer, 0, first + enter + "def ghijk" + enter), Ending::ScriptEnded);
    EXPECT_EQ(score(1), 200);
}

TEST_F(Solve, FiftySevenCharactersFitOneField) {
    std::string answer(57, 'z');
    EXPECT_EQ(solve(answer, 0, answer + enter), Ending::ScriptEnded);
    EXPECT_EQ(score(1), 200);
}

// With no blank to cut at, the first field takes 57 characters and one is left for the second.
TEST_F(Solve, SecondFieldShownForFiftyEight) {
    std::string answer(58, 'z');
    EXPECT_EQ(solve(answer, 0, std::string(57, 'z') + enter), Ending::ScriptEnded);
    EXPECT_EQ(headless.text(21, 20, 2), "_ ") << "the second field waits on row 21";
    EXPECT_EQ(headless.text(20, 20, 57), std::string(57, 'Z'));
}

TEST_F(Solve, WarningAndCancel) {
    EXPECT_EQ(solve("Dog", 0, ""), Ending::ScriptEnded);
    const std::string reminder = "Remember, it must be EXACTLY as it appears in the answer";
    EXPECT_EQ(headless.text(17, 22, static_cast<int>(reminder.size())), reminder);
    EXPECT_EQ(headless.cell(17, 43).foreground, 14);
    EXPECT_EQ(headless.text(18, 47, 5), "GUESS");
    EXPECT_TRUE(headless.cell(18, 47).blink);

    // Enters the solving state again in the same round. Only the lower-case c may leave it, and
    // cancelling costs neither points nor the turn.
    headless.keys.type("GCc");
    EXPECT_EQ(headless.runFrom(game::PlayState::SolveJoke), Ending::ScriptEnded);
    EXPECT_EQ(headless.text(18, 34, 6), "SELECT") << "c goes back to the menu, G and C did nothing";
    EXPECT_EQ(score(1), 0);
    EXPECT_EQ(headless.game.players.currentPlayer, 1);
}

TEST(GuessMatches, CaseAsideEveryCharacterCounts) {
    EXPECT_TRUE(game::guessMatches("a Dog.", "A DOG."));
    EXPECT_FALSE(game::guessMatches("a dog", "A DOG."));
    EXPECT_FALSE(game::guessMatches("a  dog.", "A DOG."));
    EXPECT_FALSE(game::guessMatches("", "A"));
}

}  // namespace
