#pragma once
// The game run in tmux: a fixture with a folder whose every draw finds the
// same joke, and the steps a player takes to reach the parts the tests look at.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "e2e/tmux_terminal.h"
#include "support/headless_game.h"

namespace e2e {

inline const std::string binary = CHORTLEON_BINARY;
inline constexpr int signalExitBase = 128;  // how the shell reports an end by signal
// The BLASTER setting of the emulated card.
inline const std::string cardSetting = "A220 I5 D1 T4";

struct GameInTerminal : ::testing::Test {
    GameInTerminal();
    // Writes a joke file in which every draw finds this joke.
    void writeJokes(const std::string& clue, const std::string& answer);
    // Gives the folder a wavs/ whose hello, the sound after answering the
    // sound question with y, lasts two minutes; no other sound is there.
    void writeLongHelloSound();
    // The game in its folder, with the card set.
    std::unique_ptr<TmuxTerminal> start();
    testing_support::TemporaryFolder folder;
};

// A key pressed while the start-up types a text out shows the rest at once
// and is not seen by the prompt that follows, as for a player in a hurry.
// Tests that do not look at the typing skip it with a blank, which the
// prompts after it ignore should it come late.
void skipTypingOut(TmuxTerminal& terminal);

// Waits for the sound question, its typing skipped once the game draws.
void reachSoundQuestion(TmuxTerminal& terminal);

// Answers the sound question, and skips the typing of the board's notice
// that comes after it.
void answerSoundQuestion(TmuxTerminal& terminal, const std::string& answer);

// At the players prompt: gives the players' names and waits for the first
// joke.
void enterPlayers(TmuxTerminal& terminal, const std::vector<std::string>& names);

// Answers the sound question with no, then gives the players' names, and
// waits for the first joke.
void setUpPlayers(TmuxTerminal& terminal, const std::vector<std::string>& names);

// From the turn menu: solves the joke and accepts the next one.
void solveAndGoOn(TmuxTerminal& terminal);

// From the turn menu: quits, answering the save question.
void quitSaying(TmuxTerminal& terminal, const std::string& saveAnswer);

}  // namespace e2e
