// The tests' clock: a sleep moves both of its readings on by exactly the
// time slept; only the time of day returns to 0 at midnight.
#include "support/virtual_clock.h"

#include <gtest/gtest.h>

namespace {

TEST(VirtualClock, SleepingAcrossMidnightWrapsTheTimeOfDayButNotTheSteadySeconds) {
    testing_support::VirtualClock clock(86399.5);
    double steadyBefore = clock.steadySeconds();
    clock.sleepSeconds(0.25);
    EXPECT_DOUBLE_EQ(clock.secondsSinceMidnight(), 86399.75);
    clock.sleepSeconds(1.0);
    EXPECT_DOUBLE_EQ(clock.secondsSinceMidnight(), 0.75);
    EXPECT_DOUBLE_EQ(clock.steadySeconds() - steadyBefore, 1.25);
    clock.sleepSeconds(-5.0);
    EXPECT_DOUBLE_EQ(clock.steadySeconds() - steadyBefore, 1.25) << "a negative sleep is no sleep";
    EXPECT_DOUBLE_EQ(clock.secondsSinceMidnight(), 0.75);
}

}  // namespace
