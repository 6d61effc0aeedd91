#pragma once
// The console operations every screen is drawn with: an 80x25 buffer of code
// page 437 cells with a current colour and cursor, printed to by DOS rules,
// plus the key poll, the clock and the random source. The buffer is handed to
// the display whenever the program waits, so every step of an animation shows.
#include <cstdint>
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
    platform::Display* display = nullptr;
    platform::Keyboard* keyboard = nullptr;
    platform::Clock* clock = nullptr;
    platform::RandomSource* random = nullptr;
};

// Connects the console to its platform and resets the screen, colour (7 on
// 0) and cursor (row 1, column 1) to their state at program start.
void attachConsole(const ConsoleSeams& seams);

void clearScreen();
void setColor(int foreground, int background);
void setColor(int foreground);  // keeps the background
void moveCursor(int row, int column);
void printText(std::string_view text, bool endLine = false);
void printNumber(std::int16_t value, bool endLine = false);
std::string numberText(std::int16_t value);

// "" when no key waits; never blocks for more than about a millisecond.
std::string pollKey();
// Seconds since midnight, stepping at the PC timer's 18.2 ticks a second.
float clockSeconds();
void seedRandom(double value);
double nextRandom();

// The short pauses between the steps of the slide-in effects and the wheel.
void countedPause(int counts);
// Seconds clockSeconds has moved on since start, counting time across
// midnight too.
float clockSecondsSince(float start);
// Waits until clockSeconds has moved on by at least the given seconds,
// counting a wait that runs past midnight as elapsed time too.
void waitClockSeconds(float seconds);

// Lets about a millisecond pass, for loops that watch the clock or a port
// and read no keys; Ctrl-C and a hang-up still end the program meanwhile.
void pauseBriefly();

// Read-only views for callers and tests.
const platform::ScreenCells& screenCells();
int cursorRow();
int cursorColumn();
int currentForeground();  // 0-31, 16 and above blinking
int currentBackground();

}  // namespace screen
