/*
 * Spins the wheel with scripted draws and checks what each kind of segment does to the amount, the
 * scores, the turn and the pending spin mode. The usual helper fills in the round by hand, queues
 * the segments and enters at PlayState::SpinWheel, where a key stops the wheel and later keys
 * answer what follows. Segment n is drawn on row n + 1 of the left column, which lets tests read
 * labels and highlights from the screen. Halved scores are rounded to the nearest whole number,
 * with ties going to the even one, and a separate test covers that arithmetic.
 */
#include "game/wheel.h"

#include <gtest/gtest.h>

#include "base/whole_numbers.h"
#include "support/round_fixture.h"

namespace {

using testing_support::Ending;
using testing_support::RoundTest;
using game::SpinMode;

struct Wheel : RoundTest {
    // Spins from the menu's roll key, the wheel stopping at once on segment.
    Ending spinOnto(std::initializer_list<int> segments, const std::string& keysAfter) {
        // No joke is chosen on this path, so the fields a spin needs are set here: consonants
        // still to be found, so that rolling is possible, and a full strip of letters to call.
        headless.game.round.consonantsInAnswer = 5;
        headless.game.round.letterStrip = game::freshLetterStrip;
        spinsLandOn(segments);
        headless.keys.type(keysAfter);
        headless.keys.idleLimitSeconds = 5;
        return headless.runFrom(game::PlayState::SpinWheel);
    }
};

TEST_F(Wheel, DollarSegmentSetsTheAmountAndAsksForALetter) {
    EXPECT_EQ(spinOnto({19}, " "), Ending::ScriptEnded);
    EXPECT_EQ(round().spinAmount, 1500);
    EXPECT_EQ(headless.text(17, 37, 18), "Pick a letter ANN ");
    // Segment 19 lies on row 20, one below its own number, and its label there agrees with the
    // amount set.
    EXPECT_EQ(headless.text(20, 3, 11), "   $1500   ");
    EXPECT_EQ(headless.cell(20, 3).background, 0) << "the stopped segment keeps its highlight";
    EXPECT_EQ(headless.cell(20, 3).foreground, 15);
    EXPECT_EQ(headless.text(23, 20, 59), game::freshLetterStrip);
    EXPECT_EQ(headless.sounds, std::vector<std::string>{"wavs\\quack.wav"});
}

// The dollars a label shows, or 0 for a special segment.
int labelledDollars(const std::string& label) {
    // Conversion starts after the dollar sign and stops at the blank behind the digits, so "
    // $1500   " gives 1500. A label without the sign gives 0, which the loop below uses to skip
    // it.
    std::size_t dollar = label.find('$');
    return dollar == std::string::npos ? 0 : std::stoi(label.substr(dollar + 1));
}

TEST_F(Wheel, EveryAmountSegmentPaysWhatItsLabelShows) {
    int amountSegments = 0;
    for (int segment = 1; segment <= game::wheelSegmentCount; ++segment) {
        // The expected amount comes from the drawn label and not from a table in the game, so a
        // label and a payout that disagree are caught.
        std::string label = headless.text(segment + 1, 3, 11);  // the column as the players see it
        int dollars = labelledDollars(label);
        if (dollars == 0) continue;
        ++amountSegments;
        // Scores return to zero and the mode to Normal for each segment, so the final score is one
        // plain payout. The single B in the answer makes that the amount times one.
        setPlayers({{"ANN", 0}, {"BOB", 0}});
        headless.game.round.spinMode = SpinMode::Normal;
        useJoke("Clue?", "Ab");  // one B
        spinsLandOn({segment});
        // The y accepts the question, r rolls, the blank stops the wheel and b is the letter
        // called.
        headless.keys.type("yr b");
        EXPECT_EQ(playRound(), Ending::ScriptEnded) << label;
        EXPECT_EQ(score(1), dollars) << "segment " << segment << ", labelled" << label;
    }
    // Guards against a loop that passes because it skipped segments: were a label to lose its
    // dollar sign, the count would fall short.
    EXPECT_EQ(amountSegments, 15) << "every dollar label on the column was tried";
}

TEST_F(Wheel, SpecialSegments) {
    struct Case {
        int segment;
        std::string message;
        const char* sound;
        int scoreBefore, scoreAfter;
        int nextPlayer;
        SpinMode modeAfter;
    };
    // Half of 375 is 187.5, which goes to the even 188. BANKRUPT empties the score, and the
    // remaining segments leave it alone.
    const Case cases[] = {
        {1, "You get to roll again and DOUBLE whatever you roll.", "wavs\\sufrnsuc.wav", 300, 300, 1, SpinMode::Double},
        {5, "  Sorry, but you bummed out. You miss this turn.   ", "wavs\\glassbrk.wav", 300, 300, 2, SpinMode::Normal},
        {9, "   Sorry, but you lost the lot.  What a downer!    ", "wavs\\laugh.wav", 300, 0, 2, SpinMode::Normal},
        {13, "    Holy shit!  You just lost half your score!     ", "wavs\\giggle.wav", 375, 188, 2, SpinMode::Normal},
        {21, "You get to roll again", "wavs\\nyuknyuk.wav", 300, 300, 1, SpinMode::Choice},
    };
    for (const Case& c : cases) {
        headless.sounds.clear();
        // Some segments pass the turn, so player 1 is put back on turn for each case.
        headless.game.players.currentPlayer = 1;
        headless.game.players.playerScores[1] = static_cast<std::int16_t>(c.scoreBefore);
        // The starting mode differs from the one expected afterwards, so the check shows that the
        // segment really changed it. Segment 21 ends in Choice and therefore has to start from
        // Normal.
        headless.game.round.spinMode = SpinMode::Choice;
        if (c.segment == 21) headless.game.round.spinMode = SpinMode::Normal;
        // The message of segment 21 is shorter and starts further right than the others.
        int column = c.segment == 21 ? 38 : 24;
        std::string shownWithSound;
        // The k moves the game on to another screen, so the message is copied at the moment its
        // sound is asked for.
        headless.onSound = [&](const std::string& file) {
            if (file == c.sound) shownWithSound = headless.text(15, column, static_cast<int>(c.message.size()));
        };
        EXPECT_EQ(spinOnto({c.segment}, " k"), Ending::ScriptEnded) << c.segment;
        EXPECT_EQ(shownWithSound, c.message) << c.segment;
        // The list is indexed below. Entry 0 is the spin's own sound, entry 1 the segment's and
        // entry 2 the key wait's.
        ASSERT_GE(headless.sounds.size(), 3u) << c.segment;
        EXPECT_EQ(headless.sounds[1], c.sound) << c.segment;
        EXPECT_EQ(headless.sounds[2], "wavs\\splat.wav") << "the key wait's splat, segment " << c.segment;
        EXPECT_EQ(score(1), c.scoreAfter) << c.segment;
        EXPECT_EQ(headless.game.players.currentPlayer, c.nextPlayer) << c.segment;
        EXPECT_EQ(round().spinMode, c.modeAfter) << c.segment;
    }
    // The last lambda refers to loop locals that no longer exist, so it must be removed before
    // another sound is asked for.
    headless.onSound = nullptr;
    headless.game.round.spinMode = SpinMode::Normal;
    // No key follows the one that stops the wheel, so the message is still up and its second line
    // can be read.
    EXPECT_EQ(spinOnto({21}, " "), Ending::ScriptEnded);
    EXPECT_EQ(headless.text(16, 22, 53), "and either accept the amount you roll, or roll again.");
}

TEST(Halving, RoundsHalvesToEven) {
    struct Case {
        int score, half;
    };
    // Both tie directions are here: 2.5 goes down to 2 and 3.5 goes up to 4. The last two cases
    // are the ends of the 16 bit range a score is stored in, and 16383.5 becomes 16384.
    for (const Case& c : {Case{5, 2}, Case{7, 4}, Case{1, 0}, Case{3, 2}, Case{125, 62}, Case{375, 188},
                          Case{0, 0}, Case{-5, -2}, Case{-32768, -16384}, Case{32767, 16384}})
        EXPECT_EQ(base::halfToEven(c.score), c.half) << c.score;
}

TEST_F(Wheel, LoseHalfUsesHalfToEvenAndRedrawsThePanel) {
    headless.game.players.playerScores[1] = 125;
    EXPECT_EQ(spinOnto({13}, " k"), Ending::ScriptEnded);
    // 62.5 is a tie and goes down to the even 62, where rounding up would give 63.
    EXPECT_EQ(score(1), 62);
    EXPECT_EQ(headless.text(11, 24, 3), "$62");
    EXPECT_TRUE(headless.cell(9, 37).blink) << "the menu now marks player 2";
}

TEST_F(Wheel, BankruptOnZeroStillPassesTheTurn) {
    EXPECT_EQ(spinOnto({9}, " k"), Ending::ScriptEnded);
    EXPECT_EQ(score(1), 0);
    EXPECT_EQ(headless.game.players.currentPlayer, 2);
}

TEST_F(Wheel, GetHalfWithTwoPlayers) {
    setPlayers({{"ANN", 100}, {"BOB", 375}});
    EXPECT_EQ(spinOnto({17}, " "), Ending::ScriptEnded);
    EXPECT_EQ(headless.text(15, 24, 51), "  Hey! You get half of the other player's scores.  ");
    // Bob's half, 187.5, is rounded to 188 and moved across: 100 + 188 = 288, and 375 - 188 leaves
    // him 187. No dollars are gained or lost in the move.
    EXPECT_EQ(score(1), 288);
    EXPECT_EQ(score(2), 187);
    EXPECT_EQ(round().spinAmount, 188);
    EXPECT_EQ(round().spinMode, SpinMode::Normal);
    EXPECT_EQ(headless.sounds.back(), "wavs\\makeday.wav");
    EXPECT_EQ(headless.text(17, 37, 14), "Pick a letter ");
}

TEST_F(Wheel, GetHalfTakesInPlayerOrderAndPaysTheLastHalf) {
    setPlayers({{"A", 101}, {"B", 1}, {"C", 10}, {"D", 0}});
    // With player 4 on turn, the others are visited as 1, 2, 3. Their halves are 50 (from 50.5), 0
    // (from 0.5) and 5, so player 1 keeps 51 and player 4 gains 55.
    headless.game.players.currentPlayer = 4;
    EXPECT_EQ(spinOnto({17}, " "), Ending::ScriptEnded);
    EXPECT_EQ(score(1), 51);
    EXPECT_EQ(score(2), 1) << "a score of 1 gives 0";
    EXPECT_EQ(score(3), 5);
    EXPECT_EQ(score(4), 50 + 0 + 5);
    EXPECT_EQ(round().spinAmount, 5) << "the half of player 3, the last one visited";
}

TEST_F(Wheel, GetHalfWithOnePlayerMovesNothingAndIsWorthNothing) {
    setPlayers({{"SOLO", 700}});
    // A stale amount is planted to show that the spin overwrites it with 0 when there is nobody to
    // take from.
    headless.game.round.spinAmount = 650;
    EXPECT_EQ(spinOnto({17}, " "), Ending::ScriptEnded);
    EXPECT_EQ(score(1), 700);
    EXPECT_EQ(round().spinAmount, 0);
}

TEST_F(Wheel, PendingModesAfterChainedSpecials) {
    struct Case {
        int first, second;
        SpinMode pending;
    };
    for (const Case& c : {Case{1, 1, SpinMode::Double}, Case{21, 1, SpinMode::Double}, Case{1, 21, SpinMode::Choice},
                          Case{1, 5, SpinMode::Normal}}) {
        // The mode left by the case before would otherwise hide whether this pair set it.
        headless.game.round.spinMode = SpinMode::Normal;
        headless.game.players.currentPlayer = 1;
        // For each segment the blank stops the wheel and k leaves its message. The second special
        // decides the mode: Double and Choice replace each other and do not add up, and a missed
        // turn clears what was pending.
        EXPECT_EQ(spinOnto({c.first, c.second}, " k k"), Ending::ScriptEnded);
        EXPECT_EQ(round().spinMode, c.pending) << c.first << " then " << c.second;
    }
}

TEST_F(Wheel, TheStoppingKeyIsConsumed) {
    headless.game.round.spinMode = SpinMode::Choice;
    // In Choice mode an a would also accept the amount, so the game must still be asking after
    // this one.
    EXPECT_EQ(spinOnto({7}, "a"), Ending::ScriptEnded);
    EXPECT_EQ(headless.text(15, 34, 31), "A to accept ... R to roll again") << "the 'a' only stopped the wheel";
    EXPECT_EQ(round().spinMode, SpinMode::Choice);
}

TEST_F(Wheel, HighlightRunsUntilAKey) {
    headless.game.round.consonantsInAnswer = 5;
    // The key comes 0.03 seconds in, after the highlight has passed 3 and 8. Repeating 12 makes
    // the result the same whichever later draw the wheel stops on.
    spinsLandOn({3, 8, 12, 12, 12, 12, 12});
    headless.keys.press(" ", 0.03);
    headless.keys.idleLimitSeconds = 5;
    EXPECT_EQ(headless.runFrom(game::PlayState::SpinWheel), Ending::ScriptEnded);
    EXPECT_EQ(round().spinAmount, 350) << "the wheel ran over 200 and 600 before stopping on 350";
    // Segments 3 and 8 sit on rows 4 and 9. Both must be back in their resting colours, not the
    // background 0 of a highlight.
    EXPECT_EQ(headless.cell(4, 3).background, 7) << "earlier highlights were redrawn at rest";
    EXPECT_EQ(headless.cell(9, 3).background, 3);
    EXPECT_EQ(headless.cell(9, 3).foreground, 4);
}

}  // namespace
