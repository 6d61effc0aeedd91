#pragma once
// A whole game without a terminal: scripted keys, a virtual clock, recorded
// sound effects and a screen that can be read back.
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "game/game_state.h"
#include "game/play_state.h"
#include "support/headless_console.h"
#include "platform/seams/random_source.h"

namespace testing_support {

// Hands out the given values first, then carries on with a seeded generator.
class ScriptedRandom : public platform::RandomSource {
public:
    void seed(double value) override { fallback_.seed(value); }
    double next() override;
    std::deque<double> values;

private:
    platform::XoshiroRandom fallback_;
};

// The nextRandom value that makes the wheel draw the given segment (1-21).
double wheelDrawFor(int segment);
// The nextRandom value that draws the given joke number (1-604).
double jokeDrawFor(int jokeIndex);

enum class Ending { Returned, ScriptEnded, ProgramEnded };

struct HeadlessGame {
    HeadlessGame();
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    // Runs play until it returns, the script runs dry or the program ends.
    Ending run(const std::function<void()>& play);
    Ending runStartUp();                          // the whole program from its start
    Ending runFrom(game::PlayState first);        // play from one state on

    std::string text(int row, int column, int length) const;
    std::string row(int row) const;
    const platform::Cell& cell(int row, int column) const;

    testing_support::VirtualClock clock;
    testing_support::ScriptedKeyboard keys{clock};
    testing_support::CapturedDisplay display;
    ScriptedRandom random;
    testing_support::ThrowingExit exit;
    std::vector<std::string> sounds;  // every effect asked for, in order
    // Called as each effect plays, while the screen shows what it showed then.
    std::function<void(const std::string&)> onSound;
    int exitStatus = -1;
    std::string farewell;
    std::string errorReport;  // the line left for standard error at the end
    game::GameState game = game::newGameState();
};

// A fresh folder made the current directory for the test's life, so the
// game's files (jokes.dat, scores.txt) are the test's own.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    void write(const std::string& name, const std::string& bytes) const;
    std::string read(const std::string& name) const;
    bool exists(const std::string& name) const;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    std::filesystem::path previous_;
};

// A joke file text from clue and answer pairs, lines ending in CR LF.
std::string jokeFileText(const std::vector<std::pair<std::string, std::string>>& jokes);

}  // namespace testing_support
