#pragma once
// The real console: the screen buffer rendered with ncursesw, keys read from
// the terminal and mapped to the game's key codes, and the terminal restored
// on every way out.
#include <memory>
#include <string>

#include "platform/seams/display.h"
#include "platform/seams/keyboard.h"
#include "platform/seams/program_end.h"

namespace platform {

class TerminalConsole : public Display, public Keyboard {
public:
    // True when both standard input and standard output are terminals.
    static bool standardStreamsAreTerminals();

    TerminalConsole();
    ~TerminalConsole() override;
    TerminalConsole(const TerminalConsole&) = delete;
    TerminalConsole& operator=(const TerminalConsole&) = delete;

    void present(const ScreenCells& cells, ScreenChange change) override;
    std::string takeKey() override;
    void waitForKey(double maxSeconds) override;
    void endIfInterrupted() override;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
