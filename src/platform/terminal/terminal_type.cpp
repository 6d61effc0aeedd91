#include "platform/terminal/terminal_type.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

#include <cstdlib>
#include <limits>
#include <vector>

namespace platform {
namespace {

// Sides beyond any real terminal, and far smaller than what would make the
// terminal library fail or take gigabytes for its copies of the screen.
constexpr long largestTerminalSide = 2000;

// The size variable's value when the terminal library would take it, as it
// does a whole positive number (in C's notation, so 0x10 is 16) below the
// largest int; 0 otherwise.
long sizeFromEnvironment(const char* name) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') return 0;
    char* end = nullptr;
    long value = std::strtol(text, &end, 0);
    if (*end != '\0' || value <= 0 || value >= std::numeric_limits<int>::max()) return 0;
    return value;
}

}  // namespace

std::string terminalSizeProblem() {
    std::vector<std::string> settings;
    bool tooLarge = false;
    for (const char* name : {"LINES", "COLUMNS"}) {
        long side = sizeFromEnvironment(name);
        if (side == 0) continue;
        settings.push_back(std::string(name) + "=" + std::getenv(name));
        tooLarge = tooLarge || side > largestTerminalSide;
    }
    if (!tooLarge) return {};
    bool both = settings.size() == 2;
    return "its size is taken from " + settings.front() + (both ? " and " + settings.back() : "") + ", more than " +
           std::to_string(largestTerminalSide) + " rows or columns; unset " + (both ? "them" : "it") +
           " to take the terminal's own size";
}

std::string terminalTypeProblem() {
    int status = 0;
    if (setupterm(nullptr, STDOUT_FILENO, &status) != OK) return {};
    char* placeCursor = tigetstr("cup");
    bool canPlaceCursor = placeCursor != nullptr && placeCursor != reinterpret_cast<char*>(-1);
    del_curterm(cur_term);
    if (canPlaceCursor) return {};
    const char* type = std::getenv("TERM");
    return std::string("TERM=") + (type ? type : "") + " cannot place the cursor";
}

}  // namespace platform
