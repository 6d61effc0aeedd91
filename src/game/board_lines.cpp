/*
 * Lays out the clue and the answer on the board and hides or shows the answer's letters. A line of
 * up to 57 characters takes one row; a longer one is cut in two, each part cut to the row's width
 * and centred by boardLineColumn. showClue draws the round's first view and returns the masked
 * answer, and showRevealedAnswer later draws revealedAnswer at the same places. That works because
 * masking and uncovering change letters one for one and leave length and blanks alone.
 */
#include "game/board_lines.h"

#include <algorithm>

#include "base/letter_case.h"
#include "base/whole_numbers.h"
#include "screen/cp437_glyphs.h"

namespace game {
namespace {

constexpr int boardCentreColumn = 48;
constexpr int frameInsideFirstColumn = 19;
constexpr int clueRow = 2, answerRow = 5;
constexpr int clueColour = 7, hiddenColour = 15, foundColour = 14, boardBackground = 1;
constexpr const char* consonants = "BCDFGHJKLMNPQRSTVWXYZ";

std::string fittedToRow(const std::string& text) { return text.substr(0, boardLineWidth); }

void printCentred(screen::Console& console, int row, const std::string& text) {
    std::string shown = fittedToRow(text);
    console.moveCursor(row, boardLineColumn(static_cast<int>(shown.size())));
    console.printText(shown, screen::lineEnd);
}

void printCentredBoardLine(screen::Console& console, int row, const std::string& text) {
    std::string shown = fittedToRow(text);
    console.moveCursor(row, boardLineColumn(static_cast<int>(shown.size())));
    printBoardLine(console, shown);
}

// The clue's own cut: the blank at the cut is dropped from the first line and
// begins the second.
std::pair<std::string, std::string> splitClueLine(const std::string& clue) {
    // Looks at indexes 0 to 56. With the last blank at 50, an 80-character clue gives 50
    // characters and then 30, the blank leading the second part and counting in its centring.
    // Callers pass only clues longer than the cut, so the substr at 57 stays in range.
    std::size_t blank = clue.find_last_of(' ', boardCutLength - 1);
    if (blank == std::string::npos) return {clue.substr(0, boardCutLength), clue.substr(boardCutLength)};
    return {clue.substr(0, blank), clue.substr(blank)};
}

}  // namespace

int boardLineColumn(int length) {
    // Length 10 starts at 86 / 2 = 43. Length 57 gives 19.5, a tie that goes to 20. Length 60
    // would start at 18, so the frame's bound moves it to 19.
    return std::max(base::centredStart(boardCentreColumn, length), frameInsideFirstColumn);
}

std::string showClue(Session& session) {
    GameState& game = session.game;
    screen::Console& console = session.console;
    const RoundState& round = game.round;
    console.setColor(clueColour, boardBackground);
    if (static_cast<int>(round.clueLine.size()) <= boardCutLength) {
        printCentred(console, clueRow, round.clueLine);
    } else {
        auto [first, second] = splitClueLine(round.clueLine);
        printCentred(console, clueRow, first);
        printCentred(console, clueRow + 1, second);
    }
    console.setColor(hiddenColour, boardBackground);
    if (static_cast<int>(round.answerLine.size()) <= boardCutLength) {
        std::string hidden = maskLetters(round.answerLine);
        printCentred(console, answerRow, hidden);
        return hidden;
    }
    auto [first, second] = splitAnswerLine(round.answerLine);
    std::string hiddenFirst = maskLetters(first), hiddenSecond = maskLetters(second);
    printCentred(console, answerRow, hiddenFirst);
    printCentred(console, answerRow + 1, hiddenSecond);
    // Joined from the uncut parts: a row may drop the end of a long part, but the returned text
    // keeps the answer's full length and positions.
    return hiddenFirst + hiddenSecond;
}

void showRevealedAnswer(Session& session) {
    GameState& game = session.game;
    const RoundState& round = game.round;
    if (static_cast<int>(round.answerLine.size()) <= boardCutLength) {
        printCentredBoardLine(session.console, answerRow, round.revealedAnswer);
        return;
    }
    // Blanks are never masked, so the cut falls where showClue made it.
    auto [first, second] = splitAnswerLine(round.revealedAnswer);
    printCentredBoardLine(session.console, answerRow, first);
    printCentredBoardLine(session.console, answerRow + 1, second);
}

void printBoardLine(screen::Console& console, const std::string& text) {
    for (char character : text) {
        // Chosen for each character, so punctuation and digits, which are never hidden, are yellow
        // from the start.
        console.setColor(character == screen::hiddenLetter ? hiddenColour : foundColour, boardBackground);
        console.printText(std::string(1, character));
    }
    console.printText("", screen::lineEnd);
}

std::pair<std::string, std::string> splitAnswerLine(const std::string& text) {
    std::size_t blank = text.find_last_of(' ', boardCutLength - 1);
    // The blank stays at the end of the first part, unlike in the clue's cut: a last blank at
    // index 50 gives a first part of 51 characters.
    std::size_t cut = blank == std::string::npos ? boardCutLength : blank + 1;
    // A text shorter than 57 with no blank goes whole into the first part; without this bound the
    // second substr would throw. A short text with a blank is still cut, so callers test the
    // length first.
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
    // Walks the consonants, not the answer, so a repeated letter counts once: "BALL" gives 2.
    for (const char* letter = consonants; *letter; ++letter)
        if (upper.find(*letter) != std::string::npos) ++count;
    return count;
}

}  // namespace game
