/*
 * Plays an attempt at solving the joke: a warning that can still be cancelled, the typed guess,
 * then the win or the loss. The guess is compared with the round's answer line, and the verdict
 * changes the current player's score before the panel is redrawn. A win leads to a new round and a
 * loss back to the turn menu with the turn passed on.
 */
#include "game/solve.h"

#include "base/letter_case.h"
#include "game/prompts.h"
#include "base/whole_numbers.h"
#include "screen/board.h"
#include "screen/line_editor.h"
#include "sound/sound_catalogue.h"

namespace game {
namespace {

constexpr int guessColumn = 20, firstGuessRow = 20;

void warnBeforeGuess(screen::Console& console) {
    screen::clearMessageArea(console);
    console.setColor(7);
    console.moveCursor(14, 28);
    console.printText("So you reckon you know what the answer is?", screen::lineEnd);
    console.moveCursor(15, 26);
    console.printText("If you get it wrong, you lose half your score!", screen::lineEnd);
    console.moveCursor(17, 34);
    printPieces(console, {{7, "Press "}, {14, "G"}, {7, " to guess or "}, {14, "C"}, {7, " to cancel"}});
}

// Expects the warning to be on screen already: the reminder is printed on row 17, over the line
// that offered G or C.
std::string typeGuess(Session& session) {
    GameState& game = session.game;
    screen::Console& console = session.console;
    console.moveCursor(17, 22);
    printPieces(console, {{7, "Remember, it must be "}, {14, "EXACTLY"}, {7, " as it appears in the answer"}});
    console.setColor(30);
    console.moveCursor(18, 33);
    console.printText("              GUESS                 ", screen::lineEnd);
    std::string guess = screen::editLine(console, firstGuessRow, guessColumn, solveFieldLength, "");
    // An answer wider than one field gets a second row, and the two parts are joined with nothing
    // between them. A 70-character answer can be matched by 57 characters on row 20 and 13 on row
    // 21; one of exactly 57 gets a single row.
    if (static_cast<int>(game.round.answerLine.size()) > solveFieldLength)
        guess += screen::editLine(console, firstGuessRow + 1, guessColumn, solveFieldLength, "");
    return guess;
}

// The turn is not passed here, so the player who solved the joke is still current when the next
// round is set up.
PlayState winRound(Session& session) {
    GameState& game = session.game;
    screen::Console& console = session.console;
    console.setColor(15, 1);
    console.moveCursor(16, 24);
    console.printText("Congrats!!  You guessed it!  You get an extra $200", screen::lineEnd);
    // The bonus must be added before showPlayers, which draws the scores as they stand at that
    // moment.
    addToScore(game, game.players.currentPlayer, solveBonus);
    showPlayers(session);
    console.setColor(14, 1);
    console.moveCursor(18, 24);
    console.printText("Press any key .. You get to kick off the next round", screen::lineEnd);
    playEffect(session, sound::whoopWave);
    waitForKeyWithSplat(session);
    screen::drawJokeFrame(console);
    return PlayState::RoundSetUp;
}

PlayState loseHalfOnWrongGuess(Session& session) {
    GameState& game = session.game;
    screen::Console& console = session.console;
    console.setColor(15, 1);
    console.moveCursor(15, 32);
    console.printText(" You idiot!!  You got it wrong!", screen::lineEnd);
    console.moveCursor(17, 32);
    console.printText("You've just lost half your score", screen::lineEnd);
    // The reference is taken before passTurn, so the penalty falls on the player who guessed and
    // not on the one who plays next.
    std::int16_t& score = game.players.playerScores[game.players.currentPlayer];
    // Half of a 16-bit score fits in 16 bits, so the cast loses nothing: 250 becomes 125.
    score = static_cast<std::int16_t>(base::halfToEven(score));
    console.setColor(14);
    console.moveCursor(21, 33);
    console.printText("Press any key, you dopey fool!", screen::lineEnd);
    passTurn(game);
    showPlayers(session);
    playEffect(session, sound::terminatedWave);
    waitForKeyWithSplat(session);
    return PlayState::TurnMenu;
}

}  // namespace

bool guessMatches(const std::string& guess, const std::string& answerLine) {
    // Both sides are lowered because the answer is stored in capitals while the guess comes as
    // typed. Spaces and punctuation still count: "its a cat" does not match "IT'S A CAT".
    return base::lowerCased(guess) == base::lowerCased(answerLine);
}

PlayState solveJoke(Session& session) {
    GameState& game = session.game;
    screen::Console& console = session.console;
    warnBeforeGuess(session.console);
    playEffect(session, sound::badStuffWave);
    std::string choice = console.waitForKeyAmong({"g", "c"});
    playEffect(session, sound::splatWave);
    // Cancelling costs nothing: no score changes and the same player returns to the menu.
    if (choice == "c") return PlayState::TurnMenu;
    std::string guess = typeGuess(session);
    // Wipes the warning and the typing prompts, since both verdicts print into this area without
    // clearing it.
    screen::clearMessageArea(console);
    return guessMatches(guess, game.round.answerLine) ? winRound(session) : loseHalfOnWrongGuess(session);
}

}  // namespace game
