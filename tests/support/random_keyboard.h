#pragma once
// A keyboard for a headless game whose keys come from a RandomPlayer looking
// at the game's own screen. Before each move it reads the screen, shows it to
// a watcher, then hands out the move's keys, typed ahead or after a short
// pause on the game's clock.
#include <cstdint>
#include <deque>
#include <functional>
#include <random>
#include <string>

#include "platform/seams/clock.h"
#include "platform/seams/keyboard.h"
#include "support/random_player.h"

namespace testing_support {

class RandomKeyboard : public platform::Keyboard {
public:
    using Watcher = std::function<void(const BoardText&, PlayScreen)>;

    // After keyLimit keys the next read throws testing_support::ScriptEnded.
    RandomKeyboard(platform::Clock& clock, const platform::ScreenCells& screen, RandomPlayer& player, std::uint64_t seed, long keyLimit, Watcher watcher);

    std::string takeKey() override;
    void waitForKey(double maxSeconds) override;

    long keysTaken() const { return keysTaken_; }
    // The last keys handed out, oldest first, for fault reports.
    const std::deque<std::string>& recentKeys() const { return recentKeys_; }

private:
    double secondsSinceLastKey();
    void planNextMove();

    platform::Clock& clock_;
    const platform::ScreenCells& screen_;
    RandomPlayer& player_;
    std::mt19937_64 random_;
    long keyLimit_;
    Watcher watcher_;
    std::deque<std::string> move_;
    std::deque<std::string> recentKeys_;
    double lastKeyAt_ = -1;
    double pauseSeconds_ = 0;
    long keysTaken_ = 0;
};

// A key as readable text: "a", "Enter", "Esc", "Backspace", "Tab", "byte 130",
// "scan 72".
std::string keyName(const std::string& key);

}  // namespace testing_support
