#include "screen/console.h"

#include <algorithm>

#include "base/pc_timer.h"

namespace screen {
namespace {

using platform::screenColumns;
using platform::screenRows;

// How long a key poll that finds nothing idles. A wait for input ends the
// moment a key arrives, and the display wakes it for anything else that
// changes the screen (a blink, a resize), so a poll loop that does nothing
// else can sleep long without delaying any key, and a waiting game costs
// next to nothing. The poll right after an animation's step stays short, so
// the animation keeps its pace.
constexpr double pollIdleSeconds = 0.001;
constexpr double longPollIdleSeconds = 0.25;
constexpr int emptyPollsBeforeLongIdle = 1;
// How far past the tick that ends a clock wait the wait wakes to look.
constexpr double pastTickSeconds = 0.001;
constexpr int lastScrollingRow = 24;

// Seconds of sleep for each of the counted pauses the game uses; a count
// not in the table scales with the smallest.
double pauseSecondsFor(int counts) {
    constexpr int titleStepCounts = 500, wheelStepCounts = 1000, promptStepCounts = 5000;
    constexpr double titleStepSeconds = 0.009;   // banner of 55 steps: about 0.5 s
    constexpr double wheelStepSeconds = 0.020;   // with the redraw, about 45 wheel steps a second
    constexpr double promptStepSeconds = 0.024;  // "Y or N" of 41 steps: about 1 s
    switch (counts) {
        case titleStepCounts: return titleStepSeconds;
        case wheelStepCounts: return wheelStepSeconds;
        case promptStepCounts: return promptStepSeconds;
        default: return counts * (titleStepSeconds / titleStepCounts);
    }
}

}  // namespace

std::string numberText(std::int16_t value) {
    int whole = value;
    std::string digits = std::to_string(whole < 0 ? -whole : whole);
    return (whole < 0 ? "-" : " ") + digits;
}

Console::Console(const ConsoleSeams& seams) : seams_(seams) {
    for (auto& row : cells_) row.fill(blankCell());
}

platform::Cell Console::blankCell() const {
    platform::Cell cell;
    cell.character = ' ';
    cell.foreground = static_cast<std::uint8_t>(foreground_ & 15);
    cell.background = static_cast<std::uint8_t>(background_);
    cell.blink = (foreground_ & 16) != 0;
    return cell;
}

void Console::scrollUpperRows() {
    for (int row = 1; row < lastScrollingRow; ++row) cells_[row - 1] = cells_[row];
    cells_[lastScrollingRow - 1].fill(blankCell());
    drawnSinceShown_ = true;
}

void Console::doLineEnd() {
    column_ = 1;
    if (row_ >= lastScrollingRow) {
        row_ = lastScrollingRow;
        scrollUpperRows();
    } else {
        ++row_;
    }
}

void Console::putCharacter(std::uint8_t character) {
    if (column_ > screenColumns) doLineEnd();
    platform::Cell cell = blankCell();
    cell.character = character;
    cells_[row_ - 1][column_ - 1] = cell;
    drawnSinceShown_ = true;
    ++column_;
}

// Called whenever the program waits. The display sends only what changed,
// and uses the call to animate blinking and follow resizes.
void Console::showScreen() {
    seams_.display.present(cells_, drawnSinceShown_ ? platform::ScreenChange::Drawn : platform::ScreenChange::Unchanged);
    drawnSinceShown_ = false;
}

void Console::clearScreen() {
    for (auto& row : cells_) row.fill(blankCell());
    drawnSinceShown_ = true;
    row_ = 1;
    column_ = 1;
}

void Console::setColor(int foreground, int background) {
    foreground_ = foreground & 31;
    background_ = background & 7;
}

void Console::setColor(int foreground) { foreground_ = foreground & 31; }

void Console::moveCursor(int row, int column) {
    // The game never asks for a place off the screen; clamp in case a
    // hand-made score file brings one.
    row_ = row < 1 ? 1 : (row > screenRows ? screenRows : row);
    column_ = column < 1 ? 1 : (column > screenColumns ? screenColumns : column);
}

void Console::printText(std::string_view text, bool endLine) {
    int roomLeft = screenColumns + 1 - column_;
    if (static_cast<int>(text.size()) > roomLeft && column_ != 1) doLineEnd();
    for (char character : text) putCharacter(static_cast<std::uint8_t>(character));
    if (endLine) doLineEnd();
}

void Console::printNumber(std::int16_t value, bool endLine) { printText(numberText(value) + " ", endLine); }

std::string Console::pollKey() {
    showScreen();
    std::string key = seams_.keyboard.takeKey();
    if (!key.empty()) {
        emptyPollsInARow_ = 0;
        return key;
    }
    bool longWait = ++emptyPollsInARow_ > emptyPollsBeforeLongIdle;
    seams_.keyboard.waitForKey(longWait ? longPollIdleSeconds : pollIdleSeconds);
    return key;
}

std::string Console::waitForKey() {
    for (;;) {
        std::string key = pollKey();
        if (!key.empty()) return key;
    }
}

std::string Console::waitForKeyAmong(std::initializer_list<std::string_view> accepted) {
    for (;;) {
        std::string key = pollKey();
        for (std::string_view candidate : accepted)
            if (key == candidate) return key;
    }
}

float Console::clockSeconds() { return base::pcTimerSeconds(seams_.clock.secondsSinceMidnight()); }

float Console::clockSecondsSince(float start) { return base::secondsAcrossMidnight(start, clockSeconds()); }

// Sleeps to just past the timer tick at which the wait is over, then checks;
// a long wait wakes now and then so the display can blink and follow resizes.
void Console::waitClockSeconds(float seconds) {
    emptyPollsInARow_ = 0;
    float start = clockSeconds();
    for (;;) {
        showScreen();
        double now = seams_.clock.secondsSinceMidnight();
        float waited = base::secondsAcrossMidnight(start, base::pcTimerSeconds(now));
        if (waited >= seconds) return;
        double sleep = base::secondsUntilTimerMovesOn(now, seconds - waited) + pastTickSeconds;
        seams_.clock.sleepSeconds(std::min(sleep, longPollIdleSeconds));
    }
}

void Console::countedPause(int counts) {
    emptyPollsInARow_ = 0;  // an animation runs: its polls stay short
    showScreen();
    seams_.clock.sleepSeconds(pauseSecondsFor(counts));
}

void Console::seedRandom(double value) { seams_.random.seed(value); }

double Console::nextRandom() { return seams_.random.next(); }

}  // namespace screen
