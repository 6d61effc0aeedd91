#pragma once
// Whether the terminal takes 24-bit colour, so that cells can be drawn in
// the exact VGA colours (vgaColour in vga_palette.h) rather than in the
// sixteen of the terminal's theme. Terminals that do say so in COLORTERM.
#include <string>
#include <string_view>

namespace platform {

// From COLORTERM's value; null when it is unset.
bool colourTermTakesTrueColour(const char* colorterm);

// From this process's COLORTERM.
bool terminalTakesTrueColour();

// The terminal description of the same terminal with direct colour, which
// ncurses needs to send 24-bit colours: "tmux-direct" for "tmux-256color",
// "xterm-direct" for "xterm". Empty for a type that has it already or none.
std::string directColourType(std::string_view terminalType);

}  // namespace platform
