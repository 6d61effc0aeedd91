#include "platform/system/local_time_anchor.h"

#include <gtest/gtest.h>

namespace {

// The time of day as a wall clock would give it, counting its readings.
struct WallClock {
    double secondsSinceMidnight = 0;
    int readings = 0;
    double read() {
        ++readings;
        return secondsSinceMidnight;
    }
};

struct Anchored {
    platform::LocalTimeAnchor anchor;
    WallClock wall;
    double steady = 5000.0;
    // The steady clock and the wall clock move on together.
    double after(double seconds) {
        steady += seconds;
        wall.secondsSinceMidnight += seconds;
        return anchor.secondsSinceMidnight(steady, [this] { return wall.read(); });
    }
};

TEST(LocalTimeAnchor, ReadsTheLocalTimeOnceAndCarriesItForwardOnTheSteadyClock) {
    Anchored clock;
    clock.wall.secondsSinceMidnight = 10 * 3600 + 5.25;
    EXPECT_DOUBLE_EQ(clock.after(0), 10 * 3600 + 5.25);
    for (int look = 0; look < 1000; ++look) clock.after(0.05);
    EXPECT_NEAR(clock.after(0), 10 * 3600 + 55.25, 1e-6);
    EXPECT_EQ(clock.wall.readings, 1);
}

TEST(LocalTimeAnchor, ANewHourReadsAgainAndFollowsAChangedOffset) {
    Anchored clock;
    clock.wall.secondsSinceMidnight = 2 * 3600 - 1.0;
    clock.after(0);
    clock.after(0.5);
    EXPECT_EQ(clock.wall.readings, 1);
    clock.wall.secondsSinceMidnight += 3600;  // summer time begins as the hour strikes
    EXPECT_NEAR(clock.after(0.75), 3 * 3600 + 0.25, 1e-6);
    EXPECT_EQ(clock.wall.readings, 2);
    EXPECT_NEAR(clock.after(1.0), 3 * 3600 + 1.25, 1e-6);
    EXPECT_EQ(clock.wall.readings, 2);
}

TEST(LocalTimeAnchor, StartsAgainFromZeroAtMidnight) {
    Anchored clock;
    clock.wall.secondsSinceMidnight = base::secondsPerDay - 0.3;
    clock.after(0);
    EXPECT_NEAR(clock.after(0.2), base::secondsPerDay - 0.1, 1e-6);
    clock.wall.secondsSinceMidnight -= base::secondsPerDay;  // the wall clock's day starts again
    EXPECT_NEAR(clock.after(0.2), 0.1, 1e-6);
    EXPECT_NEAR(clock.after(0.2), 0.3, 1e-6);

    Anchored leap;  // a reading in a leap second, at or past the day's length
    leap.wall.secondsSinceMidnight = base::secondsPerDay + 0.5;
    leap.after(0);
    leap.wall.secondsSinceMidnight = 0.1;
    EXPECT_NEAR(leap.after(0.6), 0.7, 1e-6) << "a reading past the day's end is not carried forward";
}

}  // namespace
