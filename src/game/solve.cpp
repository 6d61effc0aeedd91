#include "game/solve.h"

#include "base/letter_case.h"
#include "game/prompts.h"
#include "base/whole_numbers.h"
#include "screen/board.h"
#include "screen/console.h"
#include "screen/key_wait.h"
#include "screen/line_editor.h"
#include "sound/sound_catalogue.h"

namespace game {
namespace {

constexpr int guessColumn = 20, firstGuessRow = 20;

void warnBeforeGuess() {
    screen::clearMessageArea();
    screen::setColor(7);
    screen::moveCursor(14, 28);
    screen::printText("So you reckon you know what the answer is?", screen::lineEnd);
    screen::moveCursor(15, 26);
    screen::printText("If you get it wrong, you lose half your score!", screen::lineEnd);
    screen::moveCursor(17, 34);
    printPieces({{7, "Press "}, {14, "G"}, {7, " to guess or "}, {14, "C"}, {7, " to cancel"}});
}

std::string typeGuess(const GameState& game) {
    screen::moveCursor(17, 22);
    printPieces({{7, "Remember, it must be "}, {14, "EXACTLY"}, {7, " as it appears in the answer"}});
    screen::setColor(30);
    screen::moveCursor(18, 33);
    screen::printText("              GUESS                 ", screen::lineEnd);
    std::string guess = screen::editLine(firstGuessRow, guessColumn, solveFieldLength, "");
    if (static_cast<int>(game.round.answerLine.size()) > solveFieldLength)
        guess += screen::editLine(firstGuessRow + 1, guessColumn, solveFieldLength, "");
    return guess;
}

PlayState winRound(GameState& game) {
    screen::setColor(15, 1);
    screen::moveCursor(16, 24);
    screen::printText("Congrats!!  You guessed it!  You get an extra $200", screen::lineEnd);
    addToScore(game, game.players.currentPlayer, solveBonus);
    screen::showPlayers(game);
    screen::setColor(14, 1);
    screen::moveCursor(18, 24);
    screen::printText("Press any key .. You get to kick off the next round", screen::lineEnd);
    playEffect(game, sound::whoopWave);
    screen::waitForKeyWithSplat(game);
    screen::drawJokeFrame();
    return PlayState::RoundSetUp;
}

PlayState loseHalfOnWrongGuess(GameState& game) {
    screen::setColor(15, 1);
    screen::moveCursor(15, 32);
    screen::printText(" You idiot!!  You got it wrong!", screen::lineEnd);
    screen::moveCursor(17, 32);
    screen::printText("You've just lost half your score", screen::lineEnd);
    std::int16_t& score = game.players.playerScores[game.players.currentPlayer];
    score = static_cast<std::int16_t>(base::halfToEven(score));
    screen::setColor(14);
    screen::moveCursor(21, 33);
    screen::printText("Press any key, you dopey fool!", screen::lineEnd);
    passTurn(game);
    screen::showPlayers(game);
    playEffect(game, sound::terminatedWave);
    screen::waitForKeyWithSplat(game);
    return PlayState::TurnMenu;
}

}  // namespace

bool guessMatches(const std::string& guess, const std::string& answerLine) {
    return base::lowerCased(guess) == base::lowerCased(answerLine);
}

PlayState solveJoke(GameState& game) {
    warnBeforeGuess();
    playEffect(game, sound::badStuffWave);
    std::string choice = screen::waitForKeyAmong({"g", "c"});
    playEffect(game, sound::splatWave);
    if (choice == "c") return PlayState::TurnMenu;
    std::string guess = typeGuess(game);
    screen::clearMessageArea();
    return guessMatches(guess, game.round.answerLine) ? winRound(game) : loseHalfOnWrongGuess(game);
}

}  // namespace game
