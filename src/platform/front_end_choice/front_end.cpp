/*
 * Turns the wish and the state of the standard streams into an ordered list, where a terminal wish
 * rules out the window even if both are set.
 */
#include "platform/front_end_choice/front_end.h"

#include <string_view>

namespace platform {

std::vector<FrontEnd> frontEndsToTry(FrontEndWish wish, bool streamsAreTerminals) {
    std::vector<FrontEnd> order;
    if (wish.terminal) {
        if (streamsAreTerminals) order.push_back(FrontEnd::Terminal);
        return order;
    }
    if (wish.window || !streamsAreTerminals) order.push_back(FrontEnd::Window);
    if (streamsAreTerminals) order.push_back(FrontEnd::Terminal);
    return order;
}

}  // namespace platform
