#pragma once
// The console every screen is drawn on: an 80x25 buffer of code page 437
// cells with a current colour and cursor, printed to by DOS rules, plus the
// key poll, the clock and the random source. The buffer is handed to the
// display whenever the program waits, so every step of an animation shows.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/seams/clock.h"
#include "platform/seams/display.h"
#include "platform/seams/keyboard.h"
#include "platform/seams/random_source.h"
#include "platform/seams/screen_cells.h"

namespace screen {

// Pass as printText's second argument for a line end after the text.
constexpr bool lineEnd = true;

struct ConsoleSeams {
    platform::Display& display;
    platform::Keyboard& keyboard;
    platform::Clock& clock;
    platform::RandomSource& random;
};

// " 5" or "-5": a number as PRINT shows it, without the trailing blank.
std::string numberText(std::int16_t value);

class Console {
public:
    // The screen, colour (7 on 0) and cursor (row 1, column 1) as at
    // program start.
    explicit Console(const ConsoleSeams& seams);

    void clearScreen();
    void setColor(int foreground, int background);
    void setColor(int foreground);  // keeps the background
    void moveCursor(int row, int column);
    void printText(std::string_view text, bool endLine = false);
    void printNumber(std::int16_t value, bool endLine = false);

    // "" when no key waits. Returns at once when a key comes; otherwise idles
    // about a millisecond when it follows an animation's step or another
    // key, and up to a quarter of a second (less when the display has a
    // blink to show) in a poll loop that does nothing else.
    std::string pollKey();
    // Calls pollKey until it returns a key, and returns that key.
    std::string waitForKey();
    // Calls pollKey until it returns one of the given keys, compared exactly
    // as typed, and returns it; every other key is ignored.
    std::string waitForKeyAmong(std::initializer_list<std::string_view> accepted);

    // Seconds since midnight, stepping at the PC timer's 18.2 ticks a second.
    float clockSeconds();
    // Seconds clockSeconds has moved on since start, counting time across
    // midnight too.
    float clockSecondsSince(float start);
    // Waits until clockSeconds has moved on by at least the given seconds,
    // counting a wait that runs past midnight as elapsed time too.
    void waitClockSeconds(float seconds);
    // The short pauses between the steps of the slide-in effects and the wheel.
    void countedPause(int counts);

    void seedRandom(double value);
    double nextRandom();

    // Read-only views for callers and tests.
    const platform::ScreenCells& cells() const { return cells_; }
    int cursorRow() const { return row_; }
    int cursorColumn() const { return column_; }
    int currentForeground() const { return foreground_; }  // 0-31, 16 and above blinking
    int currentBackground() const { return background_; }

private:
    platform::Cell blankCell() const;
    void scrollUpperRows();
    void doLineEnd();
    void putCharacter(std::uint8_t character);
    void showScreen();

    ConsoleSeams seams_;
    platform::ScreenCells cells_{};
    int row_ = 1;
    int column_ = 1;  // 81 after column 80 was written: the cursor waits beyond the row
    int foreground_ = 7;
    int background_ = 0;
    int emptyPollsInARow_ = 0;
    bool drawnSinceShown_ = true;
};

}  // namespace screen
