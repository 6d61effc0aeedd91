#include "platform/front_end_choice/front_end.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using Order = std::vector<FrontEnd>;
constexpr FrontEnd terminal = FrontEnd::Terminal;
constexpr FrontEnd window = FrontEnd::Window;

TEST(FrontEnd, TheWishAndTheStandardStreamsChooseWhatToTry) {
    struct Case {
        FrontEndWish wish;
        bool streamsAreTerminals;
        Order expected;
    };
    const Case cases[] = {
        {{}, true, {terminal}},                     // started from a terminal: no SDL at all
        {{}, false, {window}},                      // started from a desktop's menu
        {{true, false}, true, {window, terminal}},  // the terminal if no window opens
        {{true, false}, false, {window}},
        {{false, true}, true, {terminal}},
        {{false, true}, false, {}},                 // the refusal
    };
    for (const Case& each : cases)
        EXPECT_EQ(frontEndsToTry(each.wish, each.streamsAreTerminals), each.expected)
            << each.wish.window << each.wish.terminal << each.streamsAreTerminals;
}

}  // namespace
}  // namespace platform
