/*
 * Runs the two text effects on a headless console and checks three things: the rows shown along
 * the way, the clock time used, and the final cells. Intermediate rows come from a recorder that a
 * test plugs in as the headless game's display target. Timing is read from the console's own clock
 * before and after a call. Console columns count from 1 while string offsets count from 0, so
 * offset 36 in a recorded row is column 37.
 */
#include "screen/text_effects.h"

#include <gtest/gtest.h>

#include "screen/console.h"
#include "support/headless_game.h"

namespace {

using testing_support::HeadlessGame;

// Records the screen row after every step of an effect.
struct RowRecorder : platform::Display {
    explicit RowRecorder(int watchedRow) : row(watchedRow) {}
    void present(const platform::ScreenCells& cells, platform::ScreenChange) override {
        std::string now = testing_support::rowText(cells, row);
        // A present that leaves the watched row unchanged adds no frame, so the frame count equals
        // the number of visible steps rather than the number of present calls.
        if (frames.empty() || frames.back() != now) frames.push_back(now);
    }
    int row;
    std::vector<std::string> frames;
};

TEST(TypeOut, OpensFromTheCentreLikeACurtain) {
    HeadlessGame headless;
    RowRecorder recorder(5);
    headless.shownOn.target = &recorder;
    screen::typeOut(headless.console, "ABCDE", 5, 40, 10);
    // Five characters plus the blank make six, so n is 3: three steps, ending in columns 37 to 42
    // around centre 40.
    ASSERT_EQ(recorder.frames.size(), 3u) << "a 5-character text gets a blank and takes 3 steps";
    EXPECT_EQ(recorder.frames[0].substr(36, 6), "  A   ") << "step 1: the left half's first, the right half's last";
    EXPECT_EQ(recorder.frames[1].substr(37, 4), "ABE ");
    EXPECT_EQ(recorder.frames[2].substr(36, 6), "ABCDE ");
    EXPECT_EQ(headless.text(5, 37, 6), "ABCDE ") << "ends in columns c - n to c + n - 1";
}

TEST(TypeOut, StepTimesFollowThePaceAndAKeySkipsTheRest) {
    struct Case {
        int pace;
        double secondsPerStep;
    };
    for (const Case& c : {Case{10, 0.10}, Case{0, 0.05}, Case{-3, 0.05}}) {
        HeadlessGame headless;
        float start = headless.console.clockSeconds();
        screen::typeOut(headless.console, std::string(42, 'x'), 12, 40, c.pace);
        double elapsed = headless.console.clockSeconds() - start;
        // 42 characters take 21 steps. At pace 10 that is at least 2.1 s and below 3.36 s; paces 0
        // and -3 share the 0.05 s step and need at least 1.05 s.
        EXPECT_GE(elapsed, 21 * c.secondsPerStep) << "pace " << c.pace;
        EXPECT_LT(elapsed, 21 * (c.secondsPerStep + 0.06)) << "pace " << c.pace;
    }
    HeadlessGame headless;
    headless.keys.press("q", 0.25);
    float start = headless.console.clockSeconds();
    screen::typeOut(headless.console, std::string(42, 'x'), 12, 40, 10);
    // Unskipped, this text needs at least 2.1 s at pace 10, so a finish within 1 s shows that the
    // key cut the waits.
    EXPECT_LT(headless.console.clockSeconds() - start, 1.0f) << "after the key the remaining steps do not wait";
    EXPECT_EQ(headless.text(12, 19, 42), std::string(42, 'x'));
    EXPECT_TRUE(headless.keys.empty()) << "the key is consumed";
    EXPECT_EQ(headless.console.pollKey(), "");
}

TEST(TypeOut, EmptyTextDrawsNothing) {
    HeadlessGame headless;
    float start = headless.console.clockSeconds();
    screen::typeOut(headless.console, "", 3, 40, 10);
    EXPECT_EQ(headless.console.clockSeconds(), start);
    EXPECT_EQ(headless.row(3), std::string(80, ' '));
}

TEST(TitleSlide, StepCountsAndFinalPlace) {
    struct Case {
        std::string text;
        int steps;
        int firstColumn;
    };
    // The last character enters at column 3 and moves one column a step. "Y or N" ends in column
    // 43, and 43 - 3 + 1 = 41 steps; the 34-character title ends in column 57, which gives 55.
    for (const Case& c : {Case{"Y or N", 41, 38}, Case{"*   *   *  THE CHORTLEON *   *   *", 55, 24}}) {
        HeadlessGame headless;
        RowRecorder recorder(14);
        headless.shownOn.target = &recorder;
        screen::titleSlide(headless.console, c.text, 14, 500);
        EXPECT_EQ(recorder.frames.size(), static_cast<std::size_t>(c.steps)) << c.text;
        EXPECT_EQ(recorder.frames.front().substr(2, 1), c.text.substr(c.text.size() - 1)) << "enters at column 3";
        EXPECT_EQ(headless.text(14, c.firstColumn, static_cast<int>(c.text.size())), c.text);
    }
}

TEST(TitleSlide, LeadingBlanksTakeTheCallersColour) {
    HeadlessGame headless;
    // Colour 30 is 14 plus 16 for blinking, so a cell holds foreground 14 with blink set while the
    // console still reports 30.
    headless.console.setColor(30, 0);
    screen::titleSlide(headless.console, "Y or N", 14, 5000);
    EXPECT_EQ(headless.cell(14, 3).foreground, 14);
    EXPECT_TRUE(headless.cell(14, 3).blink);
    EXPECT_TRUE(headless.cell(14, 43).blink);
    EXPECT_EQ(headless.console.currentForeground(), 30);
}

}  // namespace
