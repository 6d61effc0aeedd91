#pragma once
#include <string>

namespace screen {

// Opens text from centreColumn outwards like a curtain, one step every
// pace hundredths of a second; a key skips the rest of the waits and is
// consumed. Leaves the caller's colour.
void typeOut(const std::string& text, int row, int centreColumn, int pace);

// Slides text in from column 3 to its centred place, one column a step with
// the given counted pause between steps. Leaves the caller's colour.
void titleSlide(const std::string& text, int row, int pauseCounts);

}  // namespace screen
