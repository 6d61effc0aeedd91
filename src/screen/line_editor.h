#pragma once
#include <string>

#include "screen/console.h"

namespace screen {

// The one-line input field: typing at the end, Backspace, Enter or Escape to
// finish. Holds at most maxLength characters of codes 32 to 122. Leaves 15 on 1.
std::string editLine(Console& console, int row, int column, int maxLength, std::string text);

}  // namespace screen
