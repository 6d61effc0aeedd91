#include "game/consonant.h"

#include <string>

#include "game/board_lines.h"
#include "base/letter_case.h"
#include "game/wheel.h"
#include "base/whole_numbers.h"
#include "screen/board.h"
#include "screen/console.h"
#include "screen/key_wait.h"
#include "sound/sound_catalogue.h"

namespace game {
namespace {

constexpr int resultRow = 15, resultColumn = 24;

// True when the player chose to roll again instead of accepting.
bool choosesToRollAgain(GameState& game) {
    screen::moveCursor(15, 34);
    screen::printText("A to accept ... R to roll again", screen::lineEnd);
    std::string key = screen::waitForKeyAmong({"a", "A", "r", "R"});
    playEffect(game, sound::splatWave);
    if (base::lowerLetter(key[0]) == 'r') return true;
    game.round.spinMode = SpinMode::Normal;
    screen::moveCursor(15, 34);
    screen::printText(std::string(31, ' '));
    return false;
}

// Prompts until the player calls a consonant and returns it in upper case.
// A vowel clears the box and asks again; keys that are not letters are
// ignored, since only letters are hidden and anything else would match.
char callConsonant(const GameState& game) {
    for (;;) {
        screen::setColor(15);
        screen::moveCursor(17, 37);
        screen::printText("Pick a letter " + game.players.playerNames[game.players.currentPlayer] + "  ");
        std::string key;
        do key = screen::waitForKey();
        while (key.size() != 1 || !base::isLetter(key[0]));
        char letter = base::upperLetter(key[0]);
        screen::setColor(4);
        screen::printText(std::string(1, letter), screen::lineEnd);
        if (!isVowel(letter)) return letter;
        screen::clearMessageArea();
        showLetterStrip(game);
    }
}

void payForHit(GameState& game) {
    RoundState& round = game.round;
    showRevealedAnswer(game);
    if (round.spinMode == SpinMode::Double) {
        round.spinAmount = base::wrap16(round.spinAmount * 2);
        round.spinMode = SpinMode::Normal;
    }
    addToScore(game, game.players.currentPlayer, round.spinAmount);
    screen::setColor(15, 1);
    screen::moveCursor(resultRow, resultColumn);
    screen::printText("                WOW!  You won $");
    screen::printNumber(round.spinAmount);
    screen::printText("                ", screen::lineEnd);
    playEffect(game, sound::wowWave);
    round.consonantsFound = base::wrap16(round.consonantsFound + 1);
}

void loseTurnOnMiss(GameState& game) {
    screen::setColor(15, 1);
    screen::moveCursor(resultRow, resultColumn);
    screen::printText("                 DUH!!  No match.                   ", screen::lineEnd);
    playEffect(game, sound::screamWave);
    passTurn(game);
    game.round.spinMode = SpinMode::Normal;
}

}  // namespace

bool isVowel(char upperCaseLetter) { return std::string_view("AEIOU").find(upperCaseLetter) != std::string_view::npos; }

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
    for (char& character : round.letterStrip)
        if (character == letter) character = ' ';
}

PlayState pickConsonant(GameState& game) {
    if (game.round.spinMode == SpinMode::Choice && choosesToRollAgain(game)) return PlayState::TurnMenu;
    char letter = callConsonant(game);
    if (uncoverLetter(game.round, letter) > 0)
        payForHit(game);
    else
        loseTurnOnMiss(game);
    strikeFromStrip(game.round, letter);
    showLetterStrip(game);
    screen::waitAnyKey(game);
    screen::showPlayers(game);
    return PlayState::TurnMenu;
}

}  // namespace game
