#pragma once
// A whole game without a terminal: scripted keys, a virtual clock, recorded
// sound effects and a screen that can be read back.
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "game/play_state.h"
#include "game/session.h"
#include "platform/seams/random_source.h"
#include "platform/system/host_files.h"
#include "screen/console.h"
#include "support/headless_console.h"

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

// The console's display and keyboard hand on to these, which a test may
// point at its own.
class RoutedDisplay : public platform::Display {
public:
    explicit RoutedDisplay(platform::Display* first) : target(first) {}
    void present(const platform::ScreenCells& cells, platform::ScreenChange change) override {
        target->present(cells, change);
    }
    platform::Display* target;
};

class RoutedKeyboard : public platform::Keyboard {
public:
    explicit RoutedKeyboard(platform::Keyboard* first) : target(first) {}
    std::string takeKey() override { return target->takeKey(); }
    void waitForKey(double maxSeconds) override { target->waitForKey(maxSeconds); }
    void endIfInterrupted() override { target->endIfInterrupted(); }
    platform::Keyboard* target;
};

class RoutedFiles : public platform::Files {
public:
    explicit RoutedFiles(platform::Files* first) : target(first) {}
    std::unique_ptr<platform::InputFile> openForReading(const std::string& path) override {
        return target->openForReading(path);
    }
    bool exists(const std::string& path) override { return target->exists(path); }
    platform::ReplaceOutcome replaceWhole(const std::string& path, const std::string& contents) override {
        return target->replaceWhole(path, contents);
    }
    platform::Files* target;
};

struct HeadlessGame {
    HeadlessGame() = default;
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    // Runs play until it returns, the script runs dry or the program ends.
    Ending run(const std::function<void()>& play);
    Ending runStartUp();                          // the whole program from its start
    Ending runFrom(game::PlayState first);        // play from one state on

    std::string text(int row, int column, int length) const;
    std::string row(int row) const;
    const platform::Cell& cell(int row, int column) const;
    // What stands inside the message box (rows 14-22, columns 19-78), one
    // text a row.
    std::vector<std::string> messageBoxRows() const;

    VirtualClock clock;
    ScriptedKeyboard keys{clock};
    CapturedDisplay display;
    ScriptedRandom random;
    RoutedDisplay shownOn{&display};
    RoutedKeyboard keysFrom{&keys};
    platform::HostFiles files;
    RoutedFiles filesFrom{&files};
    screen::Console console{{shownOn, keysFrom, clock, random}};
    std::vector<std::string> sounds;  // every effect asked for, in order
    // Called as each effect plays, while the screen shows what it showed then.
    std::function<void(const std::string&)> onSound;
    game::Session session{console, {filesFrom}, [this](const std::string& file) { return recordSound(file); }};
    game::GameState& game = session.game;
    int exitStatus = -1;
    std::string farewell;
    std::string errorReport;  // the line left for standard error at the end

private:
    sound::PlayOutcome recordSound(const std::string& file);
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

// The message box's inside holding only these texts, each at its row and
// column, for comparing with messageBoxRows.
struct PlacedText {
    int row, column;
    std::string text;
};
std::vector<std::string> messageBoxHolding(const std::vector<PlacedText>& texts);

// A joke file text from clue and answer pairs, lines ending in CR LF.
std::string jokeFileText(const std::vector<std::pair<std::string, std::string>>& jokes);

}  // namespace testing_support
