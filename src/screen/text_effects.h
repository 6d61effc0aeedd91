#pragma once
#include <string>

#include "screen/console.h"

namespace screen {

// Opens text from centreColumn outwards like a curtain, one step every
// pace hundredths of a second; a key skips the rest of the waits and is
// consumed. Leaves the caller's colour.
void typeOut(Console& console, const std::string& text, int row, int centreColumn, int pace);

// Slides text in from column 3 to its centred place, one column a step with
// the given counted pause between steps. Leaves the caller's colour.
void titleSlide(Console& console, const std::string& text, int row, int pauseCounts);

}  // namespace screen
