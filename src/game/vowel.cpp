#include "game/vowel.h"

#include <string>

#include "game/board_lines.h"
#include "game/consonant.h"
#include "base/letter_case.h"
#include "game/prompts.h"
#include "game/wheel.h"
#include "screen/board.h"
#include "screen/console.h"
#include "screen/key_wait.h"
#include "sound/sound_catalogue.h"

namespace game {
namespace {

PlayState turnAwayShortOfMoney(GameState& game) {
    screen::setColor(7, 1);
    screen::moveCursor(15, 28);
    screen::printText("Hey! You need more than $500 to buy a vowel.");
    playEffect(game, sound::screamWave);
    screen::waitAnyKey(game);
    return PlayState::TurnMenu;
}

void askPrice() {
    screen::moveCursor(15, 31);
    printPieces({{7, "It'll cost you "}, {14, "$500"}, {7, " to buy a vowel."}});
    screen::moveCursor(17, 34);
    printPieces({{7, "Press "}, {14, "Y"}, {7, " to buy or "}, {14, "N"}, {7, " to cancel"}});
}

char chooseVowel(const GameState& game) {
    for (;;) {
        std::string key = screen::waitForKeyWithSplat(game);
        if (key.size() == 1 && isVowel(base::upperLetter(key[0]))) return base::upperLetter(key[0]);
    }
}

void pressAnyKeyBelow(const GameState& game) {
    screen::setColor(7, 1);
    screen::moveCursor(19, 42);
    screen::printText("Press any key");
    screen::waitForKeyWithSplat(game);
}

}  // namespace

PlayState buyVowel(GameState& game) {
    screen::clearMessageArea();
    showLetterStrip(game);
    int buyer = game.players.currentPlayer;
    if (game.players.playerScores[buyer] < vowelPrice) return turnAwayShortOfMoney(game);
    askPrice();
    if (screen::waitForKeyWithSplat(game) == "n") return PlayState::SpinWheel;

    screen::setColor(30, 1);
    screen::moveCursor(17, 28);
    screen::printText("                  GUESS                     ", screen::lineEnd);
    addToScore(game, buyer, -vowelPrice);
    screen::showPlayers(game);
    char vowel = chooseVowel(game);
    int count = uncoverLetter(game.round, vowel);
    screen::setColor(15, 1);
    if (count > 0) {
        screen::moveCursor(17, 39);
        screen::printText("There are");
        screen::printNumber(static_cast<std::int16_t>(count));
        screen::printText(std::string(".. ") + vowel + "'s", screen::lineEnd);
        showRevealedAnswer(game);
        strikeFromStrip(game.round, vowel);
        showLetterStrip(game, false);
    } else {
        passTurn(game);
        screen::moveCursor(17, 38);
        screen::printText(std::string("There aren't any ") + vowel + "'s", screen::lineEnd);
    }
    pressAnyKeyBelow(game);
    return PlayState::TurnMenu;
}

}  // namespace game
