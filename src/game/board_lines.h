#pragma once
// The clue and answer lines inside the joke frame.
#include <string>
#include <utility>

#include "game/session.h"

namespace game {

// The widest line a board row holds, and where lines are cut in two.
constexpr int boardLineWidth = 60;
constexpr int boardCutLength = 57;
// The most of one line that the two rows can ever show: up to the cut on
// the first, then a whole row.
constexpr int longestShownLine = boardCutLength + boardLineWidth;

// Prints the clue on rows 2-3 and the hidden answer on rows 5-6; returns
// the hidden answer as one text.
std::string showClue(Session& session);

// Redraws revealedAnswer on rows 5-6, cut and centred as first drawn.
void showRevealedAnswer(Session& session);

// Prints text at the cursor, hidden positions white and all else yellow,
// then ends the line.
void printBoardLine(screen::Console& console, const std::string& text);

// The part up to and including the last blank at or before character 57,
// and the rest. Without such a blank the cut falls after character 57.
std::pair<std::string, std::string> splitAnswerLine(const std::string& text);

// text with every letter A-Z, either case, replaced by the hidden-letter block.
std::string maskLetters(std::string text);

// Distinct consonants in the answer, Y among them.
int countConsonants(const std::string& answerLine);

// The column where a board line of the given length starts: centred on
// column 48, but never left of the frame's inside.
int boardLineColumn(int length);

}  // namespace game
