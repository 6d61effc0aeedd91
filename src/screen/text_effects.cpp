/*
 * Animates text by reprinting a growing part of it at each step, with a pause in between; neither
 * effect erases anything first, since each print covers the last.
 */
#include "screen/text_effects.h"

#include "base/whole_numbers.h"
#include "screen/console.h"

namespace screen {
namespace {
constexpr int defaultPace = 5;
constexpr int slideStartColumn = 3;
constexpr int slideCentre = 38;
}  // namespace

void typeOut(Console& console, const std::string& text, int row, int centreColumn, int pace) {
    if (text.empty()) return;
    float stepSeconds = (pace < 1 ? defaultPace : pace) / 100.0f;
    // An even length gives equal halves: "ABCDE" becomes "ABC" and "DE ".
    std::string evenText = text.size() % 2 == 1 ? text + " " : text;
    int halfLength = static_cast<int>(evenText.size() / 2);
    std::string leftHalf = evenText.substr(0, halfLength);
    std::string rightHalf = evenText.substr(halfLength);
    for (int step = 1; step <= halfLength; ++step) {
        console.moveCursor(row, centreColumn);
        // The right half shows its tail first: " ", "E ", "DE ", while the left grows "A", "AB",
        // "ABC" and moves left.
        console.printText(rightHalf.substr(halfLength - step));
        if (centreColumn - step >= 1) {
            console.moveCursor(row, centreColumn - step);
            console.printText(leftHalf.substr(0, step));
        }
        console.waitClockSeconds(stepSeconds);
        // The remaining steps are still drawn, just without the wait.
        if (!console.pollKey().empty()) stepSeconds = 0;
    }
}

void titleSlide(Console& console, const std::string& text, int row, int pauseCounts) {
    int leadingBlanks = base::centredStart(slideCentre, static_cast<int>(text.size()));
    // A negative count would convert to a huge string length.
    std::string widened = std::string(leadingBlanks > 0 ? leadingBlanks : 0, ' ') + text;
    // With "  AB" the steps print "B", "AB", " AB", "  AB".
    for (int first = static_cast<int>(widened.size()); first >= 1; --first) {
        console.moveCursor(row, slideStartColumn);
        console.printText(std::string_view(widened).substr(first - 1));
        console.countedPause(pauseCounts);
    }
}

}  // namespace screen
