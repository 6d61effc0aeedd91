/*
 * Keeps the instructions as a fixed table of lines and paints them a page at a time.
 * showInstructionPage draws the lines its caller passes in and does not read the table itself.
 * Call showInstructionHeading first: it sets the 7 on 1 that full pages are drawn in, and its
 * prompt on row 23 lies below the page rows, so it survives page turns.
 */
#include "screen/instructions.h"

#include <array>

#include "base/version.h"

#include "screen/board.h"

namespace screen {
namespace {

constexpr std::array<const char*, instructionLineCount> instructionText = {
    "CHORTLEON - the party game of jokes and punch lines.",
    "You are given the first line of a joke and you must try to",
    "guess the answer by guessing consonants for various dollar",
    "values and buying vowels.",
    "",
    "The game accepts up to four players and the names and",
    "scores can be saved. There are approximately 600 jokes in",
    "this version there are also some extra \"fun\" bits added",
    "such as DOUBLE - MISS A TURN - BANKRUPT - GET HALF -",
    "LOSE HALF and CHOICE.",
    "What they do will become apparent as you play the game.",
    "",
    "The game is fairly stupid proof and is self explanatory.",
    "The easiest way to learn it is to play it.",
    "",
    "Chortleon is free software, written from scratch by its",
    "own team. Every joke and every sound in it is our own.",
    "You may copy it, change it and give it away: see below.",
    "",
    "TERMS: the program, its jokes and its sounds are passed",
    "on under the MIT licence. You may use, copy, modify,",
    "merge, publish, distribute, sublicense and sell copies,",
    "as long as the copyright notice and the licence text go",
    "with every copy. They come AS IS, WITHOUT WARRANTY of any",
    "kind: the authors are not liable for any claim, damages",
    "or other liability arising from their use.",
    "",
    "A word about the jokes: they were written for this game",
    "by the Chortleon team and are",
    "included exactly as they were obtained. Some of the jokes",
    "may be considered offensive to some people as they do make",
    "fun of race religeon people and just about everything else",
    "If you're a mite on the sensitive side then go no further",
    "and erase this program. But if you don't mind a bit of a",
    "laugh and can accept a joke as a laugh at life on this",
    "planet we call earth then strap on your laughin' gear.",
    "",
    "",
    "If you want to replace the joke file with something else",
    "simply replace some of the existing jokes or replace the",
    "whole file with another one. Each line can be up to 113",
    "characters long and must have the same amount of jokes.",
    "Check a new joke file with the chortleon-jokecheck tool.",
    "",
    "",
    "",
    "",
    "CHORTLEON " CHORTLEON_SHOWN_VERSION,
    "Copyright (c) 2026 the Chortleon team",
    "Free under the MIT licence: see the",
    "LICENSE file. Source, news and how to",
    "help: the README.md beside the game.",
};

constexpr int pageFirstRow = 14, pageRows = 9, pageColumn = 20, pageWidth = 58;
constexpr int fullPages = 5;
// 46 is the line after the full pages, 5 * 9 + 1, and must change with them.
constexpr int lastPageFirstLine = 46, lastPageColumn = 40;

// Blanks rows 14-22, columns 20-77, in the current colour. Lines are printed unpadded, so without
// this the tail of a longer old line would stay visible.
void blankPageArea(Console& console) {
    for (int row = pageFirstRow; row < pageFirstRow + pageRows; ++row) {
        console.moveCursor(row, pageColumn);
        console.printText(std::string(pageWidth, ' '), lineEnd);
    }
}

}  // namespace

std::string_view instructionLine(int line) { return instructionText.at(line - 1); }

void showInstructionHeading(Console& console) {
    clearMessageArea(console);
    console.setColor(15, 1);
    console.moveCursor(23, 42);
    console.printText("Press any key", lineEnd);
    console.setColor(7, 1);
}

void showInstructionPage(Console& console, InstructionLines lines, int page) {
    if (page <= fullPages) {
        blankPageArea(console);
        int firstLine = 1 + (page - 1) * pageRows;
        for (int offset = 0; offset < pageRows; ++offset) {
            console.moveCursor(pageFirstRow + offset, pageColumn);
            console.printText(lines[firstLine + offset], lineEnd);
        }
        return;
    }
    // This colour stays set, so a full page drawn next comes out white unless the caller resets
    // it.
    console.setColor(15, 1);
    blankPageArea(console);
    for (int line = lastPageFirstLine; line <= instructionLineCount; ++line) {
        console.moveCursor(pageFirstRow + line - lastPageFirstLine, lastPageColumn);
        console.printText(lines[line], lineEnd);
    }
}

}  // namespace screen
