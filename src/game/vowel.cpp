/*
 * Sells the player on turn a vowel and uncovers it in the answer. buyVowel checks the score, asks
 * for confirmation and takes the price, and only then lets chooseVowel read the letter, so a wrong
 * guess is paid for too. A hit leaves the turn with the buyer; a miss passes it on before the menu
 * state is returned.
 */
#include "game/vowel.h"

#include <string>

#include "game/board_lines.h"
#include "game/consonant.h"
#include "base/letter_case.h"
#include "game/prompts.h"
#include "game/wheel.h"
#include "screen/board.h"
#include "sound/sound_catalogue.h"

namespace game {
namespace {

// Leaves score and turn as they were; the key wait keeps the message up until the player has seen
// it.
PlayState turnAwayShortOfMoney(Session& session) {
    screen::Console& console = session.console;
    console.setColor(7, 1);
    console.moveCursor(15, 28);
    console.printText("Hey! You need more than $500 to buy a vowel.");
    playEffect(session, sound::screamWave);
    waitAnyKey(session);
    return PlayState::TurnMenu;
}

void askPrice(screen::Console& console) {
    console.moveCursor(15, 31);
    printPieces(console, {{7, "It'll cost you "}, {14, "$500"}, {7, " to buy a vowel."}});
    console.moveCursor(17, 34);
    printPieces(console, {{7, "Press "}, {14, "Y"}, {7, " to buy or "}, {14, "N"}, {7, " to cancel"}});
}

// Loops until a vowel is typed, with no way to cancel, as the price has been taken by then. Longer
// key strings and other letters are ignored; "e" comes back as 'E'.
char chooseVowel(Session& session) {
    for (;;) {
        std::string key = waitForKeyWithSplat(session);
        if (key.size() == 1 && isVowel(base::upperLetter(key[0]))) return base::upperLetter(key[0]);
    }
}

void pressAnyKeyBelow(Session& session) {
    screen::Console& console = session.console;
    console.setColor(7, 1);
    console.moveCursor(19, 42);
    console.printText("Press any key");
    waitForKeyWithSplat(session);
}

}  // namespace

PlayState buyVowel(Session& session) {
    GameState& game = session.game;
    screen::Console& console = session.console;
    screen::clearMessageArea(console);
    showLetterStrip(session);
    int buyer = game.players.currentPlayer;
    if (game.players.playerScores[buyer] < vowelPrice) return turnAwayShortOfMoney(session);
    askPrice(console);
    if (waitForKeyWithSplat(session) == "n") return PlayState::SpinWheel;

    console.setColor(30, 1);
    console.moveCursor(17, 28);
    console.printText("                  GUESS                     ", screen::lineEnd);
    // A score of 1200 is 700 from here on, whatever the guess brings.
    addToScore(game, buyer, -vowelPrice);
    showPlayers(session);
    char vowel = chooseVowel(session);
    // This has to come before showRevealedAnswer, which would otherwise draw the answer without
    // the new letters.
    int count = uncoverLetter(game.round, vowel);
    console.setColor(15, 1);
    if (count > 0) {
        console.moveCursor(17, 39);
        console.printText("There are");
        console.printNumber(static_cast<std::int16_t>(count));
        console.printText(std::string(".. ") + vowel + "'s", screen::lineEnd);
        showRevealedAnswer(session);
        strikeFromStrip(game.round, vowel);
        showLetterStrip(session, false);
    } else {
        passTurn(game);
        console.moveCursor(17, 38);
        console.printText(std::string("There aren't any ") + vowel + "'s", screen::lineEnd);
    }
    pressAnyKeyBelow(session);
    return PlayState::TurnMenu;
}

}  // namespace game
