#pragma once
// The front end the game runs on, opened: the first of the ones to try that
// opens, each that does not saying why in one line on the error stream.
#include <cstdio>
#include <memory>

#include "platform/front_end_choice/front_end.h"
#include "platform/terminal/terminal_console.h"
#include "platform/window/window_console.h"

namespace platform {

class OpenFrontEnd {
public:
    // None open when every one failed (see opened()).
    OpenFrontEnd(FrontEndWish wish, std::FILE* errors);

    bool opened() const { return terminal_ || window_; }
    Display& display();
    Keyboard& keyboard();
    // Gives the terminal back or closes the window.
    void close();

private:
    bool openTerminal(std::FILE* errors);
    bool openWindow(std::FILE* errors, FrontEndWish wish);

    std::unique_ptr<TerminalConsole> terminal_;
    std::unique_ptr<WindowConsole> window_;
};

}  // namespace platform
