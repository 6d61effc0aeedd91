/*
 * Drives the game through its opening screens by sending keys and waiting for text that belongs to
 * the next screen. The three steps must run in order, each from the screen the one before it
 * reached, and each gives up at the first text that does not appear.
 */
#include "tmux_game_steps.h"

namespace bench {
namespace {

// Long enough for the sounds played on the way.
constexpr auto screenAfterSounds = std::chrono::seconds(30);

}  // namespace

bool reachSoundQuestion(e2e::TmuxTerminal& terminal) {
    if (!terminal.waitForDrawing()) return false;
    terminal.type(" ");
    return terminal.waitForAt(14, 38, "Y or N");
}

bool answerSoundQuestion(e2e::TmuxTerminal& terminal, const std::string& answer) {
    terminal.sendKey(answer);
    terminal.type(" ");
    return terminal.waitFor("How many Players", screenAfterSounds);
}

bool reachTurnMenu(e2e::TmuxTerminal& terminal) {
    terminal.type("1");
    if (!terminal.waitFor("Name of Player 1", screenAfterSounds)) return false;
    terminal.type("al");
    terminal.sendKey("Enter");
    if (!terminal.waitFor("Is this question O.K?")) return false;
    terminal.type("y");
    return terminal.waitFor("SELECT", screenAfterSounds);
}

}  // namespace bench
