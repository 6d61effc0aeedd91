#include "platform/terminal/terminal_type.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

#include <cstdlib>

namespace platform {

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
