#pragma once
// The instructions: their text, and its pages in the message box.
#include <span>
#include <string>
#include <string_view>

#include "screen/console.h"

namespace screen {

inline constexpr int instructionLineCount = 52;
inline constexpr int instructionPageCount = 6;

// Lines numbered from 1 as the game counts them; element 0 is unused.
using InstructionLines = std::span<const std::string, instructionLineCount + 1>;

// Line 1-52 of the instructions' text.
std::string_view instructionLine(int line);

// The message box with "Press any key" at its foot. Leaves 7 on 1.
void showInstructionHeading(Console& console);

// Page 1-6: the first five hold nine lines each, the last the closing
// lines in white further right. Leaves 7 on 1, or 15 on 1 after the last.
void showInstructionPage(Console& console, InstructionLines lines, int page);

}  // namespace screen
