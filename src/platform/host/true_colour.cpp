/*
 * Compares COLORTERM exactly, case included, with two values, so an unset, empty or differently
 * spelled one means no true colour.
 */
#include "platform/host/true_colour.h"

#include <cstdlib>
#include <string_view>

namespace platform {

bool colourTermTakesTrueColour(const char* colorterm) {
    if (!colorterm) return false;
    std::string_view value(colorterm);
    return value == "truecolor" || value == "24bit";
}

bool terminalTakesTrueColour() { return colourTermTakesTrueColour(std::getenv("COLORTERM")); }

}  // namespace platform
