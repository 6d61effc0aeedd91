#pragma once
// A console without a terminal, for tests: keys come from a script, time is
// virtual (pauses and waits advance it instantly), and the screen can be read
// back by row and column.
#include <deque>
#include <stdexcept>
#include <string>

#include "platform/seams/clock.h"
#include "platform/seams/display.h"
#include "platform/seams/keyboard.h"
#include "support/virtual_clock.h"

namespace testing_support {

// Thrown when the game waits for a key that the script no longer holds.
struct ScriptEnded : std::runtime_error {
    ScriptEnded() : std::runtime_error("the key script has ended") {}
};

class ScriptedKeyboard : public platform::Keyboard {
public:
    explicit ScriptedKeyboard(platform::Clock& clock) : clock_(clock) {}

    // Each key becomes available delaySeconds after the key before it was
    // taken (or after the script started); 0 means typed ahead.
    ScriptedKeyboard& press(const std::string& key, double delaySeconds = 0);
    // Every character of text as its own key, typed ahead.
    ScriptedKeyboard& type(const std::string& text);

    std::string takeKey() override;
    // Moves the clock on by maxSeconds, or less when the next key comes due
    // sooner, as a terminal's wait ends when a key arrives.
    void waitForKey(double maxSeconds) override;

    bool empty() const { return script_.empty(); }
    int keysTaken() const { return keysTaken_; }

    // How long, in virtual seconds, the game may wait on an empty script
    // before the script counts as ended.
    double idleLimitSeconds = 30.0;

private:
    struct Entry {
        std::string key;
        double delaySeconds;
    };
    bool headIsDue();
    double secondsUntilHeadIsDue();

    platform::Clock& clock_;
    std::deque<Entry> script_;
    double lastTakenAt_ = -1;
    double idleSince_ = -1;
    int keysTaken_ = 0;
};

class CapturedDisplay : public platform::Display {
public:
    void present(const platform::ScreenCells& cells, platform::ScreenChange change) override {
        shown = cells;
        lastChange = change;
        ++presentCount;
    }
    platform::ScreenCells shown{};
    platform::ScreenChange lastChange = platform::ScreenChange::Drawn;
    long presentCount = 0;
};

// Reading the screen back, 1-based like the game.
std::string textAt(const platform::ScreenCells& cells, int row, int column, int length);
std::string rowText(const platform::ScreenCells& cells, int row);
const platform::Cell& cellAt(const platform::ScreenCells& cells, int row, int column);

}  // namespace testing_support
