// How the console waits: what it tells the display, how long it asks the
// keyboard to idle, and how a clock wait sleeps. All on a virtual clock.
#include <gtest/gtest.h>

#include <vector>

#include "base/pc_timer.h"
#include "screen/console.h"
#include "support/headless_game.h"
#include "support/virtual_clock.h"

namespace {

using platform::ScreenChange;
using testing_support::HeadlessGame;

// Notes every idle the console asks for; a key typed ahead is handed out
// when asked for.
struct IdleRecorder : platform::Keyboard {
    // Hands out the pending key once; until another is set, later calls give an empty string,
    // meaning nothing typed.
    std::string takeKey() override {
        std::string key = pending;
        pending.clear();
        return key;
    }
    // Returns at once and moves no clock, so a long idle costs the test nothing and its requested
    // length can be checked.
    void waitForKey(double maxSeconds) override { idles.push_back(maxSeconds); }
    std::string pending;
    std::vector<double> idles;
};

constexpr double shortestLongIdle = 0.2;
constexpr double longestShortIdle = 0.002;

TEST(ConsoleWaits, APollLoopWithNothingDrawnTellsTheDisplayNothingChanged) {
    HeadlessGame headless;
    headless.console.moveCursor(2, 2);
    headless.console.printText("x");
    // A poll uses up the change it reports: the first one after a print says Drawn, the next one
    // Unchanged.
    headless.console.pollKey();
    EXPECT_EQ(headless.display.lastChange, ScreenChange::Drawn);
    headless.console.pollKey();
    EXPECT_EQ(headless.display.lastChange, ScreenChange::Unchanged);
    headless.console.countedPause(1000);
    EXPECT_EQ(headless.display.lastChange, ScreenChange::Unchanged) << "a pause draws nothing";

    struct Drawing {
        const char* what;
        void (*draw)(screen::Console&);
    };
    // The poll before each drawing has reported Unchanged, so Drawn can come only from the action
    // under test. Scrolling prints an empty text, so the line end on row 24 is what changes the
    // picture.
    for (const Drawing& drawing :
         {Drawing{"print", [](screen::Console& c) { c.printText("y"); }},
          Drawing{"clear", [](screen::Console& c) { c.clearScreen(); }},
          Drawing{"scroll", [](screen::Console& c) { c.moveCursor(24, 1), c.printText("", screen::lineEnd); }}}) {
        drawing.draw(headless.console);
        headless.console.pollKey();
        EXPECT_EQ(headless.display.lastChange, ScreenChange::Drawn) << drawing.what;
        headless.console.pollKey();
        EXPECT_EQ(headless.display.lastChange, ScreenChange::Unchanged) << drawing.what;
    }
    // Colour and cursor are settings for later prints and alter no cell, so the display has
    // nothing new to show.
    headless.console.setColor(14, 1);
    headless.console.moveCursor(9, 9);
    headless.console.pollKey();
    EXPECT_EQ(headless.display.lastChange, ScreenChange::Unchanged) << "colour and cursor alone draw nothing";
}

TEST(ConsoleWaits, OnlyAPollLoopThatDoesNothingElseIdlesLong) {
    HeadlessGame headless;
    IdleRecorder keyboard;
    headless.keysFrom.target = &keyboard;
    for (int poll = 0; poll < 5; ++poll) headless.console.pollKey();
    ASSERT_EQ(keyboard.idles.size(), 5u);
    EXPECT_LE(keyboard.idles[0], longestShortIdle) << "the first empty poll may follow an animation's step";
    for (std::size_t poll = 1; poll < keyboard.idles.size(); ++poll) {
        EXPECT_GE(keyboard.idles[poll], shortestLongIdle) << poll;
        EXPECT_LE(keyboard.idles[poll], 0.25) << poll;
    }

    struct Step {
        const char* what;
        void (*run)(screen::Console&);
    };
    // A pause or clock wait between two polls marks a running animation, and a long idle would
    // hold up its next step. The idle must therefore stay short however many empty polls came
    // before.
    for (const Step& step : {Step{"the wheel's pause", [](screen::Console& c) { c.countedPause(1000); }},
                             Step{"a type-out step", [](screen::Console& c) { c.waitClockSeconds(0.05f); }}}) {
        keyboard.idles.clear();
        for (int animationStep = 0; animationStep < 3; ++animationStep) {
            step.run(headless.console);
            headless.console.pollKey();
        }
        ASSERT_EQ(keyboard.idles.size(), 3u) << step.what;
        for (double idle : keyboard.idles) EXPECT_LE(idle, longestShortIdle) << step.what;
    }

    // The last step above ended in an empty poll, so this poll directly follows another and idles
    // long. The poll that takes "k" adds no entry and the one after it is short, which gives two
    // entries for three polls.
    keyboard.idles.clear();
    headless.console.pollKey();
    keyboard.pending = "k";
    EXPECT_EQ(headless.console.pollKey(), "k");
    headless.console.pollKey();
    ASSERT_EQ(keyboard.idles.size(), 2u) << "a poll that finds a key does not idle";
    EXPECT_GE(keyboard.idles[0], shortestLongIdle);
    EXPECT_LE(keyboard.idles[1], longestShortIdle) << "after a key the next poll stays short";
}

// A virtual clock that counts the sleeps taken on it.
struct CountingClock : testing_support::VirtualClock {
    using VirtualClock::VirtualClock;
    // Counts, then moves the virtual time on through the base class; without that a wait on this
    // clock would not end.
    void sleepSeconds(double seconds) override {
        ++sleeps;
        VirtualClock::sleepSeconds(seconds);
    }
    int sleeps = 0;
};

// Where a clock wait that looked every millisecond ended: the timer reading
// after it.
float endOfMillisecondLoop(double startSeconds, float seconds) {
    testing_support::VirtualClock clock(startSeconds);
    float start = base::pcTimerSeconds(clock.secondsSinceMidnight());
    // Both readings go in timer ticks, so the loop ends on the first tick at which the difference
    // reaches the wanted time, not at the exact moment. secondsAcrossMidnight keeps the difference
    // right when the reading falls back to zero. For 0 seconds the loop is not entered.
    while (base::secondsAcrossMidnight(start, base::pcTimerSeconds(clock.secondsSinceMidnight())) < seconds)
        clock.sleepSeconds(0.001);
    return base::pcTimerSeconds(clock.secondsSinceMidnight());
}

TEST(ConsoleWaits, AClockWaitSleepsToTheTickThatEndsItAndEndsOnThatTick) {
    // The starts include the day's first moment, midday and the last seconds before midnight, so
    // some waits cross the reset: 86399.9 plus 0.5 does, 86380.5 plus 2.75 does not.
    for (double startSeconds : {0.0, 100.02, 43200.0, 43200.031, 86399.9, 86399.97, 86380.5}) {
        for (float seconds : {0.0f, 0.01f, 0.05f, 0.06f, 0.1f, 0.11f, 0.5f, 1.0f, 2.75f}) {
            CountingClock clock(startSeconds);
            testing_support::CapturedDisplay display;
            testing_support::ScriptedKeyboard keys(clock);
            platform::XoshiroRandom random;
            screen::Console console({display, keys, clock, random});
            console.waitClockSeconds(seconds);
            EXPECT_EQ(console.clockSeconds(), endOfMillisecondLoop(startSeconds, seconds))
                << "from " << startSeconds << " for " << seconds;
            // For 2.75 seconds this allows 2 + 11 = 13 sleeps, where the millisecond loop would
            // take thousands; below 0.25 seconds it allows 2.
            int mostSleeps = 2 + static_cast<int>(seconds / 0.25f);  // a long wait wakes each quarter second
            EXPECT_LE(clock.sleeps, mostSleeps) << "from " << startSeconds << " for " << seconds;
        }
    }
}

}  // namespace
