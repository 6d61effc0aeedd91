#pragma once
// The steps a player takes in tmux to reach the screens the bench measures
// at; each is false when its screen did not come.
#include <string>

#include "e2e/tmux_terminal.h"

namespace bench {

// Waits for the sound question, its typing skipped with a blank (the
// prompts after it ignore blanks).
bool reachSoundQuestion(e2e::TmuxTerminal& terminal);

// Answers it and waits for the players prompt, the notice's typing skipped.
bool answerSoundQuestion(e2e::TmuxTerminal& terminal, const std::string& answer);

// From the players prompt to the turn menu, with one player.
bool reachTurnMenu(e2e::TmuxTerminal& terminal);

}  // namespace bench
