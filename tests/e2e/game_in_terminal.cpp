/*
 * Prepares a folder for the game and walks the game in tmux to the states that tests start from.
 * The fixture's constructor fills the folder with one repeated joke, so the clue and answer are
 * known before start runs the binary there. The free functions follow the order of play and build
 * on each other: sound question, players, a solved round, quitting. A failed ASSERT in a helper
 * leaves that helper alone, so its caller still goes on to its next step.
 */
#include "e2e/game_in_terminal.h"

#include <filesystem>
#include <map>
#include <utility>

#include "sound/wave_bytes.h"

namespace e2e {
namespace {

constexpr int jokesInTheFile = 604;
// 11025 samples a second for 120 seconds make 1,323,000 samples.
constexpr int longSoundSamples = 11025 * 120;  // two minutes

}  // namespace

GameInTerminal::GameInTerminal() { writeJokes("What do you call a sleeping bull?", "A bulldozer"); }

void GameInTerminal::writeJokes(const std::string& clue, const std::string& answer) {
    std::vector<std::pair<std::string, std::string>> jokes(jokesInTheFile, {clue, answer});
    folder.write("jokes.dat", testing_support::jokeFileText(jokes));
}

void GameInTerminal::writeLongHelloSound() {
    std::filesystem::create_directory(folder.path() / "wavs");
    testing_support::WaveLayout layout;
    layout.samples = testing_support::samplesOfLength(longSoundSamples);
    folder.write("wavs/hello.wav", testing_support::waveFileBytes(layout));
}

std::unique_ptr<TmuxTerminal> GameInTerminal::start() {
    return std::make_unique<TmuxTerminal>(binary, folder.path(), std::map<std::string, std::string>{{"BLASTER", cardSetting}});
}

void skipTypingOut(TmuxTerminal& terminal) { terminal.type(" "); }

void reachSoundQuestion(TmuxTerminal& terminal) {
    ASSERT_TRUE(terminal.waitForDrawing());
    skipTypingOut(terminal);
    // Asks for the place as well as the text, so the prompt has to stand in row 14 from column 38.
    ASSERT_TRUE(terminal.waitForAt(14, 38, "Y or N"));
}

void answerSoundQuestion(TmuxTerminal& terminal, const std::string& answer) {
    reachSoundQuestion(terminal);
    terminal.sendKey(answer);
    skipTypingOut(terminal);
}

void enterPlayers(TmuxTerminal& terminal, const std::vector<std::string>& names) {
    ASSERT_TRUE(terminal.waitFor("How many Players"));
    terminal.type(std::to_string(names.size()));
    // Players count from 1 in the prompts and from 0 in names.
    for (std::size_t player = 1; player <= names.size(); ++player) {
        ASSERT_TRUE(terminal.waitFor("Name of Player " + std::to_string(player) + " .."));
        terminal.type(names[player - 1]);
        terminal.sendKey("Enter");
    }
    ASSERT_TRUE(terminal.waitFor("Is this question O.K?"));
}

void setUpPlayers(TmuxTerminal& terminal, const std::vector<std::string>& names) {
    answerSoundQuestion(terminal, "n");
    enterPlayers(terminal, names);
}

void solveAndGoOn(TmuxTerminal& terminal) {
    terminal.type("sg");
    ASSERT_TRUE(terminal.waitFor("GUESS"));
    // The letter case differs from "A bulldozer" and must still be taken as right.
    terminal.type("a BullDozer");
    terminal.sendKey("Enter");
    ASSERT_TRUE(terminal.waitFor("Congrats!!  You guessed it!  You get an extra $200"));
    terminal.type("k");
    ASSERT_TRUE(terminal.waitFor("Is this question O.K?")) << "the solver kicks off the next round";
    terminal.type("y");
    ASSERT_TRUE(terminal.waitFor("SELECT"));
}

void quitSaying(TmuxTerminal& terminal, const std::string& saveAnswer) {
    terminal.type("q");
    ASSERT_TRUE(terminal.waitFor("Are you sure you want to Quit?"));
    terminal.type("y");
    ASSERT_TRUE(terminal.waitFor("Wanna save the scores?"));
    terminal.type(saveAnswer);
    // Status 0 also means that a save asked for here has to succeed.
    EXPECT_EQ(terminal.waitForExit(), 0);
}

}  // namespace e2e
