#pragma once
// Whether the terminal takes 24-bit colour, so that cells can be drawn in
// the exact VGA colours (vgaColour in vga_palette.h) rather than in the
// sixteen of the terminal's theme. Terminals that do say so in COLORTERM.
namespace platform {

// From COLORTERM's value; null when it is unset.
bool colourTermTakesTrueColour(const char* colorterm);

// From this process's COLORTERM.
bool terminalTakesTrueColour();

}  // namespace platform
