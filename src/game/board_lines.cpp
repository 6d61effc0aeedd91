#include "game/board_lines.h"

#include <algorithm>

#include "base/letter_case.h"
#include "base/whole_numbers.h"
#include "screen/console.h"
#include "screen/cp437_glyphs.h"

namespace game {
namespace {

constexpr int boardCentreColumn = 48;
constexpr int frameInsideFirstColumn = 19;
constexpr int clueRow = 2, answerRow = 5;
constexpr int clueColour = 7, hiddenColour = 15, foundColour = 14, boardBackground = 1;
constexpr const char* consonants = "BCDFGHJKLMNPQRSTVWXYZ";

std::string fittedToRow(const std::string& text) { return text.substr(0, boardLineWidth); }

void printCentred(int row, const std::string& text) {
    std::string shown = fittedToRow(text);
    screen::moveCursor(row, boardLineColumn(static_cast<int>(shown.size())));
    screen::printText(shown, screen::lineEnd);
}

void printCentredBoardLine(int row, const std::string& text) {
    std::string shown = fittedToRow(text);
    screen::moveCursor(row, boardLineColumn(static_cast<int>(shown.size())));
    printBoardLine(shown);
}

// The clue's own cut: the blank at the cut is dropped from the first line and
// begins the second.
std::pair<std::string, std::string> splitClueLine(const std::string& clue) {
    std::size_t blank = clue.find_last_of(' ', boardCutLength - 1);
    if (blank == std::string::npos) return {clue.substr(0, boardCutLength), clue.substr(boardCutLength)};
    return {clue.substr(0, blank), clue.substr(blank)};
}

}  // namespace

int boardLineColumn(int length) {
    return std::max(base::centredStart(boardCentreColumn, length), frameInsideFirstColumn);
}

std::string showClue(const GameState& game) {
    const RoundState& round = game.round;
    screen::setColor(clueColour, boardBackground);
    if (static_cast<int>(round.clueLine.size()) <= boardCutLength) {
        printCentred(clueRow, round.clueLine);
    } else {
        auto [first, second] = splitClueLine(round.clueLine);
        printCentred(clueRow, first);
        printCentred(clueRow + 1, second);
    }
    screen::setColor(hiddenColour, boardBackground);
    if (static_cast<int>(round.answerLine.size()) <= boardCutLength) {
        std::string hidden = maskLetters(round.answerLine);
        printCentred(answerRow, hidden);
        return hidden;
    }
    auto [first, second] = splitAnswerLine(round.answerLine);
    std::string hiddenFirst = maskLetters(first), hiddenSecond = maskLetters(second);
    printCentred(answerRow, hiddenFirst);
    printCentred(answerRow + 1, hiddenSecond);
    return hiddenFirst + hiddenSecond;
}

void showRevealedAnswer(const GameState& game) {
    const RoundState& round = game.round;
    if (static_cast<int>(round.answerLine.size()) <= boardCutLength) {
        printCentredBoardLine(answerRow, round.revealedAnswer);
        return;
    }
    auto [first, second] = splitAnswerLine(round.revealedAnswer);
    printCentredBoardLine(answerRow, first);
    printCentredBoardLine(answerRow + 1, second);
}

void printBoardLine(const std::string& text) {
    for (char character : text) {
        screen::setColor(character == screen::hiddenLetter ? hiddenColour : foundColour, boardBackground);
        screen::printText(std::string(1, character));
    }
    screen::printText("", screen::lineEnd);
}

std::pair<std::string, std::string> splitAnswerLine(const std::string& text) {
    std::size_t blank = text.find_last_of(' ', boardCutLength - 1);
    std::size_t cut = blank == std::string::npos ? boardCutLength : blank + 1;
    if (cut > text.size()) cut = text.size();
    return {text.substr(0, cut), text.substr(cut)};
}

std::string maskLetters(std::string text) {
    for (char& character : text)
        if (base::isLetter(character)) character = screen::hiddenLetter;
    return text;
}

int countConsonants(const std::string& answerLine) {
    std::string upper = base::upperCased(answerLine);
    int count = 0;
    for (const char* letter = consonants; *letter; ++letter)
        if (upper.find(*letter) != std::string::npos) ++count;
    return count;
}

}  // namespace game
