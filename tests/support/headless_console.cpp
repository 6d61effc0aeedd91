/*
 * Feeds scripted keys to the game by the clock and reads text out of its screen cells. A key's
 * delay counts from the moment the key before it was taken, and waitForKey sleeps no longer than
 * the head key needs. Once the script is empty, waiting past the idle limit throws ScriptEnded,
 * which gets out of a game that still wants keys.
 */
#include "support/headless_console.h"

#include <algorithm>

#include "base/pc_timer.h"

namespace testing_support {
namespace {

// Added to a sleep until a key is due, so that rounding cannot leave it a
// hair short of due again and again.
constexpr double dueRoundingSeconds = 1e-6;

}  // namespace

ScriptedKeyboard& ScriptedKeyboard::press(const std::string& key, double delaySeconds) {
    script_.push_back({key, delaySeconds});
    return *this;
}

ScriptedKeyboard& ScriptedKeyboard::type(const std::string& text) {
    for (char character : text) press(std::string(1, character));
    return *this;
}

// The script must not be empty. The first call starts the first key's delay. A delay of 0.5 with
// 0.2 seconds gone gives 0.3; zero or less means due.
double ScriptedKeyboard::secondsUntilHeadIsDue() {
    double now = clock_.secondsSinceMidnight();
    if (lastTakenAt_ < 0) lastTakenAt_ = now;
    return script_.front().delaySeconds - base::secondsAcrossMidnight(lastTakenAt_, now);
}

bool ScriptedKeyboard::headIsDue() { return secondsUntilHeadIsDue() <= 0; }

std::string ScriptedKeyboard::takeKey() {
    if (script_.empty() || !headIsDue()) return {};
    std::string key = script_.front().key;
    script_.pop_front();
    lastTakenAt_ = clock_.secondsSinceMidnight();
    // Taking a key ends an idle spell, so the limit is measured afresh from the next wait with an
    // empty script.
    idleSince_ = -1;
    ++keysTaken_;
    return key;
}

void ScriptedKeyboard::waitForKey(double maxSeconds) {
    if (script_.empty()) {
        double now = clock_.secondsSinceMidnight();
        if (idleSince_ < 0) idleSince_ = now;
        if (base::secondsAcrossMidnight(idleSince_, now) > idleLimitSeconds) throw ScriptEnded();
        clock_.sleepSeconds(maxSeconds);
        return;
    }
    clock_.sleepSeconds(std::min(maxSeconds, secondsUntilHeadIsDue() + dueRoundingSeconds));
}

const platform::Cell& cellAt(const platform::ScreenCells& cells, int row, int column) {
    return cells.at(row - 1).at(column - 1);
}

std::string textAt(const platform::ScreenCells& cells, int row, int column, int length) {
    std::string text;
    // Stops at the right edge, so a length that is too long gives a shorter text and does not make
    // at throw.
    for (int offset = 0; offset < length && column + offset <= platform::screenColumns; ++offset)
        text += static_cast<char>(cellAt(cells, row, column + offset).character);
    return text;
}

std::string rowText(const platform::ScreenCells& cells, int row) { return textAt(cells, row, 1, platform::screenColumns); }

}  // namespace testing_support
