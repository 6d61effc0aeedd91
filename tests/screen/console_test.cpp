/*
 * Exercises the console on a headless game: text goes in through the cursor, colour and print
 * calls, and the resulting cells and cursor are read back. Rows and columns count from 1 on a
 * screen of 25 by 80. Later tests cover key polling, the tick-based clock and the random source,
 * with virtual time and scripted keys in place of real waiting.
 */
#include "screen/console.h"

#include <gtest/gtest.h>

#include "support/headless_game.h"

namespace {

using testing_support::HeadlessGame;

TEST(NumberText, SignPositionDigitsAndTrailingBlank) {
    HeadlessGame headless;
    struct Case {
        std::int16_t value;
        std::string printed;
    };
    // A number that is not negative gets a blank where the minus sign would stand, and printing
    // adds a blank behind; numberText leaves out the latter, hence the shortened substr. -32768
    // has no positive counterpart in 16 bits, so it would catch digits made by negating first.
    for (const Case& c : {Case{0, " 0 "}, Case{-5, "-5 "}, Case{500, " 500 "}, Case{-32768, "-32768 "},
                          Case{32767, " 32767 "}}) {
        headless.console.clearScreen();
        headless.console.moveCursor(3, 10);
        headless.console.printNumber(c.value);
        EXPECT_EQ(headless.text(3, 10, static_cast<int>(c.printed.size())), c.printed) << c.value;
        EXPECT_EQ(headless.console.cursorColumn(), 10 + static_cast<int>(c.printed.size()));
        EXPECT_EQ(screen::numberText(c.value), c.printed.substr(0, c.printed.size() - 1));
    }
}

TEST(PrintingRules, ItemThatDoesNotFitStartsOnTheNextRow) {
    HeadlessGame headless;
    // Six characters from column 76 would end in column 81, so the whole item moves down and the
    // rest of row 5 stays blank.
    headless.console.moveCursor(5, 76);
    headless.console.printText("ABCDEF");
    EXPECT_EQ(headless.text(6, 1, 6), "ABCDEF");
    EXPECT_EQ(headless.text(5, 76, 5), "     ");
    EXPECT_EQ(headless.console.cursorRow(), 6);
    EXPECT_EQ(headless.console.cursorColumn(), 7);
}

TEST(PrintingRules, ItemTooLongForAnyRowWrapsFromColumnOne) {
    HeadlessGame headless;
    headless.console.moveCursor(2, 1);
    headless.console.printText(std::string(85, 'x'));
    EXPECT_EQ(headless.text(2, 1, 80), std::string(80, 'x'));
    EXPECT_EQ(headless.text(3, 1, 6), "xxxxx ");
}

TEST(PrintingRules, ColumnEightyThenLineEndMovesDownOneRowOnly) {
    HeadlessGame headless;
    headless.console.moveCursor(7, 71);
    // The tenth digit lands in column 80. Wrapping there and then obeying the line end as well
    // would put the cursor in row 9.
    headless.console.printText("0123456789", screen::lineEnd);
    EXPECT_EQ(headless.text(7, 71, 10), "0123456789");
    EXPECT_EQ(headless.console.cursorRow(), 8);
    EXPECT_EQ(headless.console.cursorColumn(), 1);
}

TEST(PrintingRules, CharacterAfterColumnEightyGoesToTheNextRow) {
    HeadlessGame headless;
    headless.console.moveCursor(7, 80);
    headless.console.printText("A");
    headless.console.printText("B");
    EXPECT_EQ(headless.text(7, 80, 1), "A");
    EXPECT_EQ(headless.text(8, 1, 1), "B");
}

TEST(PrintingRules, LineEndOnTheLastRowsScrollsRowsOneToTwentyFourOnly) {
    HeadlessGame headless;
    headless.console.setColor(7, 0);
    headless.console.moveCursor(1, 1);
    headless.console.printText("top");
    headless.console.moveCursor(2, 1);
    headless.console.printText("second");
    headless.console.moveCursor(25, 1);
    headless.console.printText("notice");
    headless.console.setColor(15, 4);
    headless.console.moveCursor(24, 1);
    // The line end on row 24 lifts rows 2 to 24 by one: "second" reaches row 1, "bottom" reaches
    // row 23 and "top" is lost.
    headless.console.printText("bottom", screen::lineEnd);
    EXPECT_EQ(headless.text(1, 1, 6), "second");
    EXPECT_EQ(headless.text(23, 1, 6), "bottom");
    EXPECT_EQ(headless.text(24, 1, 6), "      ");
    EXPECT_EQ(headless.cell(24, 1).background, 4) << "the new row is blank in the current colour";
    EXPECT_EQ(headless.text(25, 1, 6), "notice");
    EXPECT_EQ(headless.console.cursorRow(), 24);

    // A line end on row 25 still scrolls the rows above, taking "bottom" from row 23 to 22, and
    // puts the cursor in row 24.
    headless.console.moveCursor(25, 10);
    headless.console.printText("x", screen::lineEnd);
    EXPECT_EQ(headless.text(25, 1, 10), "notice   x") << "row 25 never scrolls";
    EXPECT_EQ(headless.text(22, 1, 6), "bottom");
    EXPECT_EQ(headless.console.cursorRow(), 24);
}

TEST(Colours, BlinkingForegroundsAndBackgroundsModuloEight) {
    HeadlessGame headless;
    // 30 is 16 + 14: the 16 asks for blinking and the rest is colour 14. Background 11 modulo 8 is
    // 3.
    headless.console.setColor(30, 11);
    headless.console.moveCursor(1, 1);
    headless.console.printText("Y");
    const platform::Cell& cell = headless.cell(1, 1);
    EXPECT_EQ(cell.foreground, 14);
    EXPECT_TRUE(cell.blink);
    EXPECT_EQ(cell.background, 3);
    headless.console.setColor(12);
    EXPECT_EQ(headless.console.currentBackground(), 3) << "a foreground alone keeps the background";
}

TEST(ClearScreen, BlanksInTheCurrentColourAndHomesTheCursor) {
    HeadlessGame headless;
    headless.console.moveCursor(9, 9);
    headless.console.printText("junk");
    headless.console.setColor(7, 1);
    headless.console.clearScreen();
    EXPECT_EQ(headless.row(9), std::string(80, ' '));
    EXPECT_EQ(headless.cell(25, 80).background, 1);
    EXPECT_EQ(headless.console.cursorRow(), 1);
    EXPECT_EQ(headless.console.cursorColumn(), 1);
}

TEST(PollKey, ReturnsAtOnceWithNothingTypedAndKeysInOrder) {
    HeadlessGame headless;
    float before = headless.console.clockSeconds();
    EXPECT_EQ(headless.console.pollKey(), "");
    EXPECT_LT(headless.console.clockSeconds() - before, 0.1f) << "an empty poll idles about a millisecond at most";
    // An extended key is a zero byte and a scan code; the explicit length keeps the literal from
    // ending at its zero. One poll returns both bytes as a single key.
    headless.keys.press("a").press(std::string("\0H", 2));
    EXPECT_EQ(headless.console.pollKey(), "a");
    EXPECT_EQ(headless.console.pollKey(), std::string("\0H", 2));
}

TEST(PollKey, ShowsTheScreenWhileWaiting) {
    HeadlessGame headless;
    headless.console.moveCursor(4, 4);
    headless.console.printText("shown");
    headless.console.pollKey();
    EXPECT_EQ(testing_support::textAt(headless.display.shown, 4, 4, 5), "shown");
}

TEST(Clock, StepsInTimerTicksAndWaitsAcrossMidnight) {
    HeadlessGame headless;
    headless.clock = testing_support::VirtualClock(100.0);
    float first = headless.console.clockSeconds();
    // A PC timer tick lasts about 0.055 seconds. From 100.0 a step of 0.01 stays inside the tick,
    // while 0.06 in all is longer than a tick, so the reading must move.
    headless.clock.advance(0.01);
    EXPECT_EQ(headless.console.clockSeconds(), first) << "a hundredth of a second is less than a tick";
    headless.clock.advance(0.05);
    EXPECT_GT(headless.console.clockSeconds(), first);

    // The wait ends near 86400.4, which reads as about 0.4 after the daily reset; plainly
    // subtracting the start from that would give a large negative time.
    headless.clock = testing_support::VirtualClock(86399.9);
    headless.console.waitClockSeconds(0.5f);
    EXPECT_LT(headless.console.clockSeconds(), 1.0f) << "the wait ended after midnight";
}

TEST(RandomSource, SameSeedSameSequenceInUnitRange) {
    platform::XoshiroRandom first, second;
    first.seed(43200.5);
    second.seed(43200.5);
    for (int draw = 0; draw < 1000; ++draw) {
        double value = first.next();
        EXPECT_EQ(value, second.next());
        EXPECT_GE(value, 0.0);
        EXPECT_LT(value, 1.0);
    }
    // Both sources are seeded again so that their first draws are compared; seeds only 0.05 apart
    // must already differ there.
    second.seed(43200.55);
    first.seed(43200.5);
    EXPECT_NE(first.next(), second.next());
}

}  // namespace
