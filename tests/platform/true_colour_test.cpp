#include "platform/host/true_colour.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(TrueColour, OnlyTheTwoValuesTerminalsUseSayTwentyFourBitColour) {
    struct Case {
        const char* colorterm;
        bool takesTrueColour;
    };
    const Case cases[] = {
        {"truecolor", true}, {"24bit", true}, {nullptr, false}, {"", false},
        {"256color", false}, {"yes", false}, {"truecolour", false},
    };
    for (const Case& entry : cases)
        EXPECT_EQ(colourTermTakesTrueColour(entry.colorterm), entry.takesTrueColour)
            << (entry.colorterm ? entry.colorterm : "unset");
}

}  // namespace
}  // namespace platform
