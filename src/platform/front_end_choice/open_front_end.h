#pragma once
// The front end the game runs on, opened: the first of the ones to try that
// opens, each that does not saying why in one line on the error stream (the
// window also in a message box when the game was not started from a
// terminal, and before the game falls back on the terminal, with a wait for
// Enter so that the line is read).
#include <cstdio>
#include <memory>
#include <string>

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
    // False with the problem to report, or with none to report.
    bool openWindow(FrontEndWish wish, std::FILE* errors, std::string& problem);
    void reportWindowProblem(std::FILE* errors, const std::string& problem);

    std::unique_ptr<TerminalConsole> terminal_;
    std::unique_ptr<WindowConsole> window_;
    FontFile chosenFont_;  // the font the window was told to use, if any
};

}  // namespace platform
