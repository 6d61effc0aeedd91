/*
 * Judges colour support from an environment value and derives the name of a direct-colour terminal
 * type by swapping the suffix.
 */
#include "platform/vga/true_colour.h"

#include <cstdlib>
#include <string_view>

namespace platform {

bool colourTermTakesTrueColour(const char* colorterm) {
    if (!colorterm) return false;
    std::string_view value(colorterm);
    return value == "truecolor" || value == "24bit";
}

bool terminalTakesTrueColour() { return colourTermTakesTrueColour(std::getenv("COLORTERM")); }

std::string directColourType(std::string_view terminalType) {
    constexpr std::string_view direct = "-direct";
    if (terminalType.empty() || terminalType.ends_with(direct)) return {};
    // At most one of these endings fits a name, since "-256color" does not end in "-color", so
    // their order does not matter.
    for (std::string_view colours : {"-256color", "-88color", "-16color", "-color"}) {
        if (terminalType.ends_with(colours)) {
            terminalType.remove_suffix(colours.size());
            break;
        }
    }
    return std::string(terminalType) + std::string(direct);
}

}  // namespace platform
