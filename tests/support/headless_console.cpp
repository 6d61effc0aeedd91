#include "support/headless_console.h"

#include "base/pc_timer.h"

namespace testing_support {

ScriptedKeyboard& ScriptedKeyboard::press(const std::string& key, double delaySeconds) {
    script_.push_back({key, delaySeconds});
    return *this;
}

ScriptedKeyboard& ScriptedKeyboard::type(const std::string& text) {
    for (char character : text) press(std::string(1, character));
    return *this;
}

bool ScriptedKeyboard::headIsDue() {
    double now = clock_.secondsSinceMidnight();
    if (lastTakenAt_ < 0) lastTakenAt_ = now;
    return base::secondsAcrossMidnight(lastTakenAt_, now) >= script_.front().delaySeconds;
}

std::string ScriptedKeyboard::takeKey() {
    if (script_.empty() || !headIsDue()) return {};
    std::string key = script_.front().key;
    script_.pop_front();
    lastTakenAt_ = clock_.secondsSinceMidnight();
    idleSince_ = -1;
    ++keysTaken_;
    return key;
}

void ScriptedKeyboard::waitForKey(double maxSeconds) {
    if (script_.empty()) {
        double now = clock_.secondsSinceMidnight();
        if (idleSince_ < 0) idleSince_ = now;
        if (base::secondsAcrossMidnight(idleSince_, now) > idleLimitSeconds) throw ScriptEnded();
    }
    clock_.sleepSeconds(maxSeconds);
}

const platform::Cell& cellAt(const platform::ScreenCells& cells, int row, int column) {
    return cells.at(row - 1).at(column - 1);
}

std::string textAt(const platform::ScreenCells& cells, int row, int column, int length) {
    std::string text;
    for (int offset = 0; offset < length && column + offset <= platform::screenColumns; ++offset)
        text += static_cast<char>(cellAt(cells, row, column + offset).character);
    return text;
}

std::string rowText(const platform::ScreenCells& cells, int row) { return textAt(cells, row, 1, platform::screenColumns); }

}  // namespace testing_support
