// Chortleon: the game in the terminal it was started from.
#include <cstdio>
#include <exception>
#include <memory>

#include "game/game_state.h"
#include "game/start_up.h"
#include "platform/program_exit.h"
#include "platform/random_source.h"
#include "platform/system_clock.h"
#include "platform/terminal_console.h"
#include "screen/console.h"

int main() {
    if (!platform::TerminalConsole::standardStreamsAreTerminals()) {
        std::fprintf(stderr, "chortleon: needs a terminal on standard input and output\n");
        return 1;
    }
    std::unique_ptr<platform::TerminalConsole> terminalHolder;
    try {
        terminalHolder = std::make_unique<platform::TerminalConsole>();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "chortleon: cannot use this terminal: %s\n", failure.what());
        return 1;
    }
    platform::TerminalConsole& terminal = *terminalHolder;
    static platform::SystemClock clock;
    static platform::XoshiroRandom random;
    platform::installProgramExit(&terminal);
    screen::attachConsole({&terminal, &terminal, &clock, &random});
    static game::GameState game = game::newGameState();
    game::runStartUp(game);
}
