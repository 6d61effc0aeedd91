/*
 * Reads the wish from the command line and turns it into the front ends to try, in order.
 */
#include "platform/host/front_end.h"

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

FrontEndWish frontEndWishFrom(int argumentCount, const char* const* arguments) {
    FrontEndWish wish;
    // Starts past the program's name. A match replaces the whole wish, so the last one wins:
    // "--window --terminal" asks for the terminal alone. Other arguments are ignored.
    for (int index = 1; index < argumentCount; ++index) {
        std::string_view argument = arguments[index];
        if (argument == "--window") wish = {true, false};
        if (argument == "--terminal") wish = {false, true};
    }
    return wish;
}

}  // namespace platform
