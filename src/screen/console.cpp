#include "screen/console.h"

#include "base/pc_timer.h"

namespace screen {
namespace {

using platform::screenColumns;
using platform::screenRows;

// How long a key poll that finds nothing idles. A wait for input ends the
// moment a key arrives, so once nothing has come for a while the idle can
// stretch without delaying any key, and a waiting game costs next to nothing.
constexpr double pollIdleSeconds = 0.001;
constexpr double longPollIdleSeconds = 0.010;
constexpr int emptyPollsBeforeLongIdle = 100;
constexpr int lastScrollingRow = 24;

struct ConsoleState {
    platform::ScreenCells cells{};
    int row = 1;
    int column = 1;  // 81 after column 80 was written: the cursor waits beyond the row
    int foreground = 7;
    int background = 0;
    int emptyPollsInARow = 0;
    ConsoleSeams seams;
};

ConsoleState console;

platform::Cell blankCell() {
    platform::Cell cell;
    cell.character = ' ';
    cell.foreground = static_cast<std::uint8_t>(console.foreground & 15);
    cell.background = static_cast<std::uint8_t>(console.background);
    cell.blink = (console.foreground & 16) != 0;
    return cell;
}

void scrollUpperRows() {
    for (int row = 1; row < lastScrollingRow; ++row) console.cells[row - 1] = console.cells[row];
    console.cells[lastScrollingRow - 1].fill(blankCell());
}

void doLineEnd() {
    console.column = 1;
    if (console.row >= lastScrollingRow) {
        console.row = lastScrollingRow;
        scrollUpperRows();
    } else {
        ++console.row;
    }
}

void putCharacter(std::uint8_t character) {
    if (console.column > screenColumns) doLineEnd();
    platform::Cell cell = blankCell();
    cell.character = character;
    console.cells[console.row - 1][console.column - 1] = cell;
    ++console.column;
}

// Called whenever the program waits. The display sends only what changed,
// and uses the call to animate blinking and follow resizes.
void showScreen() {
    if (console.seams.display) console.seams.display->present(console.cells);
}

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

void attachConsole(const ConsoleSeams& seams) {
    console = ConsoleState{};
    console.seams = seams;
    for (auto& row : console.cells) row.fill(blankCell());
}

void clearScreen() {
    for (auto& row : console.cells) row.fill(blankCell());
    console.row = 1;
    console.column = 1;
}

void setColor(int foreground, int background) {
    console.foreground = foreground & 31;
    console.background = background & 7;
}

void setColor(int foreground) { console.foreground = foreground & 31; }

void moveCursor(int row, int column) {
    // The game never asks for a place off the screen; clamp in case a
    // hand-made score file brings one.
    console.row = row < 1 ? 1 : (row > screenRows ? screenRows : row);
    console.column = column < 1 ? 1 : (column > screenColumns ? screenColumns : column);
}

void printText(std::string_view text, bool endLine) {
    int roomLeft = screenColumns + 1 - console.column;
    if (static_cast<int>(text.size()) > roomLeft && console.column != 1) doLineEnd();
    for (char character : text) putCharacter(static_cast<std::uint8_t>(character));
    if (endLine) doLineEnd();
}

std::string numberText(std::int16_t value) {
    int whole = value;
    std::string digits = std::to_string(whole < 0 ? -whole : whole);
    return (whole < 0 ? "-" : " ") + digits;
}

void printNumber(std::int16_t value, bool endLine) { printText(numberText(value) + " ", endLine); }

std::string pollKey() {
    showScreen();
    std::string key = console.seams.keyboard->takeKey();
    if (!key.empty()) {
        console.emptyPollsInARow = 0;
        return key;
    }
    bool longWait = ++console.emptyPollsInARow > emptyPollsBeforeLongIdle;
    console.seams.keyboard->waitForKey(longWait ? longPollIdleSeconds : pollIdleSeconds);
    return key;
}

float clockSeconds() { return base::pcTimerSeconds(console.seams.clock->secondsSinceMidnight()); }

void seedRandom(double value) { console.seams.random->seed(value); }

double nextRandom() { return console.seams.random->next(); }

void countedPause(int counts) {
    console.emptyPollsInARow = 0;  // an animation runs: its polls stay short
    showScreen();
    console.seams.clock->sleepSeconds(pauseSecondsFor(counts));
}

float clockSecondsSince(float start) { return base::secondsAcrossMidnight(start, clockSeconds()); }

void waitClockSeconds(float seconds) {
    console.emptyPollsInARow = 0;
    float start = clockSeconds();
    for (;;) {
        showScreen();
        if (clockSecondsSince(start) >= seconds) return;
        console.seams.clock->sleepSeconds(pollIdleSeconds);
    }
}

void pauseBriefly() {
    if (console.seams.keyboard) console.seams.keyboard->endIfInterrupted();
    console.seams.clock->sleepSeconds(pollIdleSeconds);
}

const platform::ScreenCells& screenCells() { return console.cells; }
int cursorRow() { return console.row; }
int cursorColumn() { return console.column; }
int currentForeground() { return console.foreground; }
int currentBackground() { return console.background; }

}  // namespace screen
