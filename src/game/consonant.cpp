/*
 * Plays one consonant call after a spin. pickConsonant first settles a Choice spin, then
 * callConsonant waits for a consonant and uncoverLetter looks for it in remainingLetters. A hit
 * pays the player and keeps the turn; a miss passes it on. Both ways strike the letter from the
 * strip and return to the turn menu. The round's spinAmount and spinMode must be set before the
 * call.
 */
#include "game/prompts.h"
#include "game/consonant.h"

#include <string>

#include "game/board_lines.h"
#include "base/letter_case.h"
#include "game/wheel.h"
#include "base/whole_numbers.h"
#include "screen/board.h"
#include "sound/sound_catalogue.h"

namespace game {
namespace {

constexpr int resultRow = 15, resultColumn = 24;

// True when the player chose to roll again instead of accepting.
bool choosesToRollAgain(Session& session) {
    GameState& game = session.game;
    screen::Console& console = session.console;
    console.moveCursor(15, 34);
    console.printText("A to accept ... R to roll again", screen::lineEnd);
    std::string key = console.waitForKeyAmong({"a", "A", "r", "R"});
    playEffect(session, sound::splatWave);
    // Leaves spinMode at Choice; only accepting sets it back to Normal.
    if (base::lowerLetter(key[0]) == 'r') return true;
    game.round.spinMode = SpinMode::Normal;
    console.moveCursor(15, 34);
    // 31 blanks, the length of the question they wipe out.
    console.printText(std::string(31, ' '));
    return false;
}

// Prompts until the player calls a consonant and returns it in upper case.
// A vowel clears the box and asks again; keys that are not letters are
// ignored, since only letters are hidden and anything else would match.
char callConsonant(Session& session) {
    GameState& game = session.game;
    screen::Console& console = session.console;
    for (;;) {
        console.setColor(15);
        console.moveCursor(17, 37);
        console.printText("Pick a letter " + game.players.playerNames[game.players.currentPlayer] + "  ");
        std::string key;
        // Only a key of exactly one character gets as far as the letter test.
        do key = console.waitForKey();
        while (key.size() != 1 || !base::isLetter(key[0]));
        char letter = base::upperLetter(key[0]);
        console.setColor(4);
        console.printText(std::string(1, letter), screen::lineEnd);
        if (!isVowel(letter)) return letter;
        screen::clearMessageArea(console);
        showLetterStrip(session);
    }
}

// Runs after uncoverLetter, so the redrawn answer already shows the letter. Pays spinAmount once,
// however many places the letter filled.
void payForHit(Session& session) {
    GameState& game = session.game;
    screen::Console& console = session.console;
    RoundState& round = game.round;
    showRevealedAnswer(session);
    if (round.spinMode == SpinMode::Double) {
        // The doubled amount is stored, so the score and the printed sum agree: 1500 pays and
        // shows 3000. Resetting the mode keeps a later hit from doubling again.
        round.spinAmount = base::wrap16(round.spinAmount * 2);
        round.spinMode = SpinMode::Normal;
    }
    addToScore(game, game.players.currentPlayer, round.spinAmount);
    // Set again because drawing the answer changed the colours.
    console.setColor(15, 1);
    console.moveCursor(resultRow, resultColumn);
    console.printText("                WOW!  You won $");
    console.printNumber(round.spinAmount);
    console.printText("                ", screen::lineEnd);
    playEffect(session, sound::wowWave);
    // Counts letters, not places. A letter called again finds nothing left in remainingLetters and
    // so cannot be counted twice.
    round.consonantsFound = base::wrap16(round.consonantsFound + 1);
}

void loseTurnOnMiss(Session& session) {
    GameState& game = session.game;
    screen::Console& console = session.console;
    console.setColor(15, 1);
    console.moveCursor(resultRow, resultColumn);
    console.printText("                 DUH!!  No match.                   ", screen::lineEnd);
    playEffect(session, sound::screamWave);
    passTurn(game);
    // Keeps an unused Double from passing to the next player.
    game.round.spinMode = SpinMode::Normal;
}

}  // namespace

// Expects upper case: 'a' would not count as a vowel. Y is a consonant here, as in
// countConsonants.
bool isVowel(char upperCaseLetter) { return std::string_view("AEIOU").find(upperCaseLetter) != std::string_view::npos; }

// Needs revealedAnswer to be at least as long as remainingLetters, since one index serves both.
// With "BALL" left, 'L' leaves "BA" and two blanks, writes places 2 and 3, and returns 2.
int uncoverLetter(RoundState& round, char letter) {
    int found = 0;
    for (std::size_t position = 0; position < round.remainingLetters.size(); ++position) {
        if (round.remainingLetters[position] != letter) continue;
        round.remainingLetters[position] = ' ';
        round.revealedAnswer[position] = letter;
        ++found;
    }
    return found;
}

void strikeFromStrip(RoundState& round, char letter) {
    // Blanked, not erased, so the other letters keep their places.
    for (char& character : round.letterStrip)
        if (character == letter) character = ' ';
}

PlayState pickConsonant(Session& session) {
    GameState& game = session.game;
    if (game.round.spinMode == SpinMode::Choice && choosesToRollAgain(session)) return PlayState::TurnMenu;
    char letter = callConsonant(session);
    // A letter called before counts as a miss, as its places are already blank.
    if (uncoverLetter(game.round, letter) > 0)
        payForHit(session);
    else
        loseTurnOnMiss(session);
    strikeFromStrip(game.round, letter);
    showLetterStrip(session);
    waitAnyKey(session);
    showPlayers(session);
    return PlayState::TurnMenu;
}

}  // namespace game
