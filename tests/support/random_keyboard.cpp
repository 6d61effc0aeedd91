#include "support/random_keyboard.h"

#include <algorithm>

#include "base/pc_timer.h"
#include "support/headless_console.h"

namespace testing_support {
namespace {

constexpr double shareTypedAhead = 0.8;
constexpr double longestPauseSeconds = 0.4;
constexpr std::size_t recentKeysKept = 64;
// A pause waited out to the last digit can still read as a hair short on a
// clock that counts seconds since midnight; this much more makes it due.
constexpr double pauseRoundingSeconds = 1e-6;

}  // namespace

RandomKeyboard::RandomKeyboard(platform::Clock& clock, const platform::ScreenCells& screen, RandomPlayer& player, std::uint64_t seed, long keyLimit,
                               Watcher watcher)
    : clock_(clock), screen_(screen), player_(player), random_(seed), keyLimit_(keyLimit), watcher_(std::move(watcher)) {}

double RandomKeyboard::secondsSinceLastKey() {
    double now = clock_.secondsSinceMidnight();
    if (lastKeyAt_ < 0) lastKeyAt_ = now;
    return base::secondsAcrossMidnight(lastKeyAt_, now);
}

void RandomKeyboard::planNextMove() {
    BoardText board = boardTextOf(screen_);
    PlayScreen shown = readPlayScreen(board);
    if (watcher_) watcher_(board, shown);
    for (std::string& key : player_.nextMove(shown, board)) move_.push_back(std::move(key));
    bool typedAhead = std::uniform_real_distribution<double>(0, 1)(random_) < shareTypedAhead;
    pauseSeconds_ = typedAhead ? 0 : std::uniform_real_distribution<double>(0, longestPauseSeconds)(random_);
}

std::string RandomKeyboard::takeKey() {
    if (keysTaken_ >= keyLimit_) throw testing_support::ScriptEnded();
    if (move_.empty()) planNextMove();
    if (secondsSinceLastKey() < pauseSeconds_) return {};
    std::string key = std::move(move_.front());
    move_.pop_front();
    pauseSeconds_ = 0;
    lastKeyAt_ = clock_.secondsSinceMidnight();
    ++keysTaken_;
    recentKeys_.push_back(key);
    if (recentKeys_.size() > recentKeysKept) recentKeys_.pop_front();
    return key;
}

void RandomKeyboard::waitForKey(double maxSeconds) {
    double untilDue = pauseSeconds_ - secondsSinceLastKey();
    if (untilDue > 0) clock_.sleepSeconds(std::min(untilDue + pauseRoundingSeconds, maxSeconds));
}

std::string keyName(const std::string& key) {
    if (key.size() == 2 && key[0] == '\0') return "scan " + std::to_string(static_cast<unsigned char>(key[1]));
    if (key == "\r") return "Enter";
    if (key == "\x1b") return "Esc";
    if (key == "\b") return "Backspace";
    if (key == "\t") return "Tab";
    if (key == " ") return "Space";
    auto code = static_cast<unsigned char>(key[0]);
    if (code >= 0x80) return "byte " + std::to_string(code);
    return key;
}

}  // namespace testing_support
