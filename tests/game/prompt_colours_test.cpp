// The colours of the prompts' pieces, read from the screen the game drew:
// the keys to press stand out from the words around them.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "support/round_fixture.h"

namespace {

using testing_support::Ending;
using testing_support::RoundTest;

// Ties the two tables below together. The test walks keysTo, so a screen with pieces but no keys
// there would go unchecked without any failure.
enum class Screen { VowelPrice, VowelGuess, VowelFound, VowelMissed, Quit, SolveQuestion, SolveEntry, Instructions };

// The keys from the start of a round (accepting its joke) to the screen.
const std::map<Screen, std::string> keysTo = {
    {Screen::VowelPrice, "yb"},   {Screen::VowelGuess, "yby"},      {Screen::VowelFound, "ybye"},
    {Screen::VowelMissed, "ybyu"}, {Screen::Quit, "yq"},             {Screen::SolveQuestion, "ys"},
    {Screen::SolveEntry, "ysg"},  {Screen::Instructions, "yi"},
};

// A run of characters that share one set of colours. A line whose colours change is split into
// neighbouring pieces, so each column follows from the one before: "Press " at 34 is six long, "Y"
// is at 40 and " to buy or " starts at 41. Changing a word means moving the later pieces of its
// line.
struct Piece {
    Screen screen;
    int row, column;
    std::string text;
    int foreground, background;
    bool blink;
};

const Piece pieces[] = {
    {Screen::VowelPrice, 15, 31, "It'll cost you ", 7, 1, false},
    {Screen::VowelPrice, 15, 46, "$500", 14, 1, false},
    {Screen::VowelPrice, 15, 50, " to buy a vowel.", 7, 1, false},
    {Screen::VowelPrice, 17, 34, "Press ", 7, 1, false},
    {Screen::VowelPrice, 17, 40, "Y", 14, 1, false},
    {Screen::VowelPrice, 17, 41, " to buy or ", 7, 1, false},
    {Screen::VowelPrice, 17, 52, "N", 14, 1, false},
    {Screen::VowelPrice, 17, 53, " to cancel", 7, 1, false},
    {Screen::VowelGuess, 17, 46, "GUESS", 14, 1, true},
    {Screen::VowelFound, 17, 39, "There are 2 .. E's", 15, 1, false},
    {Screen::VowelFound, 19, 42, "Press any key", 7, 1, false},
    {Screen::VowelMissed, 17, 38, "There aren't any U's", 15, 1, false},
    {Screen::VowelMissed, 19, 42, "Press any key", 7, 1, false},
    {Screen::Quit, 15, 34, "Are you sure you want to Quit?", 7, 1, false},
    {Screen::Quit, 17, 41, "Press ", 7, 1, false},
    {Screen::Quit, 17, 47, "Y", 14, 1, false},
    {Screen::Quit, 17, 48, "es or ", 7, 1, false},
    {Screen::Quit, 17, 54, "N", 14, 1, false},
    {Screen::Quit, 17, 55, "o", 7, 1, false},
    {Screen::SolveQuestion, 14, 28, "So you reckon you know what the answer is?", 7, 1, false},
    {Screen::SolveQuestion, 17, 34, "Press ", 7, 1, false},
    {Screen::SolveQuestion, 17, 40, "G", 14, 1, false},
    {Screen::SolveQuestion, 17, 41, " to guess or ", 7, 1, false},
    {Screen::SolveQuestion, 17, 54, "C", 14, 1, false},
    {Screen::SolveQuestion, 17, 55, " to cancel", 7, 1, false},
    {Screen::SolveEntry, 17, 22, "Remember, it must be ", 7, 1, false},
    {Screen::SolveEntry, 17, 43, "EXACTLY", 14, 1, false},
    {Screen::SolveEntry, 17, 50, " as it appears in the answer", 7, 1, false},
    {Screen::SolveEntry, 18, 47, "GUESS", 14, 1, true},
    {Screen::Instructions, 23, 42, "Press any key", 15, 1, false},
};

// Adds nothing to the fixture; it gives these tests a suite name of their own.
struct PromptColours : RoundTest {};

TEST_F(PromptColours, EachPieceInItsColour) {
    for (const auto& [screen, keys] : keysTo) {
        // Set again for every screen, since the passes share one game and several of them buy a
        // vowel. $900 covers the $500 price once, but what is left would not cover it a second
        // time.
        setPlayers({{"ANN", 900}, {"BOB", 0}});
        // "Bee" has two E's and no U, which is what the VowelFound and VowelMissed texts count on.
        useJoke("Clue?", "Bee");
        headless.keys.type(keys);
        // The script must run out with the game still waiting at the prompt, as that is the screen
        // read below. Any other ending stops the test, because the pieces would be compared with
        // the wrong screen.
        ASSERT_EQ(playRound(), Ending::ScriptEnded) << keys;
        for (const Piece& piece : pieces) {
            if (piece.screen != screen) continue;
            int length = static_cast<int>(piece.text.size());
            EXPECT_EQ(headless.text(piece.row, piece.column, length), piece.text) << keys;
            // Comparing the text says nothing of its colours, so each cell is checked, spaces
            // included. For "GUESS" at column 46 that means columns 46 to 50, and a failure names
            // the exact one.
            for (int column = piece.column; column < piece.column + length; ++column) {
                const platform::Cell& cell = headless.cell(piece.row, column);
                std::string where = keys + " at " + std::to_string(piece.row) + "," + std::to_string(column);
                EXPECT_EQ(cell.foreground, piece.foreground) << where;
                EXPECT_EQ(cell.background, piece.background) << where;
                EXPECT_EQ(cell.blink, piece.blink) << where;
            }
        }
    }
}

}  // namespace
