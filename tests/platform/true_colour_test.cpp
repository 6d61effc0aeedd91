/*
 * Two case tables fix how 24-bit colour is recognised: the exact COLORTERM values that grant it,
 * and the direct-colour type that goes with each terminal type.
 */
#include "platform/vga/true_colour.h"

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

TEST(TrueColour, TheTerminalTypeWithDirectColour) {
    // Text after the family name is replaced, so xterm-256color and plain xterm both give
    // xterm-direct. An empty answer means there is no type to change to.
    const std::pair<std::string, std::string> cases[] = {
        {"tmux-256color", "tmux-direct"}, {"xterm-256color", "xterm-direct"}, {"xterm", "xterm-direct"},
        {"konsole-16color", "konsole-direct"}, {"xterm-direct", ""}, {"", ""},
    };
    for (const auto& [type, direct] : cases) EXPECT_EQ(directColourType(type), direct) << type;
}

}  // namespace
}  // namespace platform
