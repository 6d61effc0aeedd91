#include "screen/text_effects.h"

#include "base/whole_numbers.h"
#include "screen/console.h"

namespace screen {
namespace {
constexpr int defaultPace = 5;
constexpr int slideStartColumn = 3;
constexpr int slideCentre = 38;
}  // namespace

void typeOut(const std::string& text, int row, int centreColumn, int pace) {
    if (text.empty()) return;
    float stepSeconds = (pace < 1 ? defaultPace : pace) / 100.0f;
    std::string evenText = text.size() % 2 == 1 ? text + " " : text;
    int halfLength = static_cast<int>(evenText.size() / 2);
    std::string leftHalf = evenText.substr(0, halfLength);
    std::string rightHalf = evenText.substr(halfLength);
    for (int step = 1; step <= halfLength; ++step) {
        moveCursor(row, centreColumn);
        printText(rightHalf.substr(halfLength - step));
        if (centreColumn - step >= 1) {
            moveCursor(row, centreColumn - step);
            printText(leftHalf.substr(0, step));
        }
        waitClockSeconds(stepSeconds);
        if (!pollKey().empty()) stepSeconds = 0;
    }
}

void titleSlide(const std::string& text, int row, int pauseCounts) {
    int leadingBlanks = base::centredStart(slideCentre, static_cast<int>(text.size()));
    std::string widened = std::string(leadingBlanks > 0 ? leadingBlanks : 0, ' ') + text;
    for (int first = static_cast<int>(widened.size()); first >= 1; --first) {
        moveCursor(row, slideStartColumn);
        printText(std::string_view(widened).substr(first - 1));
        countedPause(pauseCounts);
    }
}

}  // namespace screen
