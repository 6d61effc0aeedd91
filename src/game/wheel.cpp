#include "game/wheel.h"

#include "base/whole_numbers.h"
#include "screen/board.h"
#include "screen/console.h"
#include "screen/key_wait.h"
#include "sound/sound_catalogue.h"

namespace game {
namespace {

constexpr int wheelStepPause = 1000;
constexpr int messageRow = 15, messageColumn = 24;
constexpr int messageColour = 14, boardBlue = 1;

constexpr WheelSegment segmentTable[wheelSegmentCount] = {
    {WheelResult::DoubleUp, 0}, {WheelResult::Amount, 100},  {WheelResult::Amount, 200},
    {WheelResult::Amount, 300}, {WheelResult::MissATurn, 0}, {WheelResult::Amount, 400},
    {WheelResult::Amount, 500}, {WheelResult::Amount, 600},  {WheelResult::Bankrupt, 0},
    {WheelResult::Amount, 150}, {WheelResult::Amount, 250},  {WheelResult::Amount, 350},
    {WheelResult::LoseHalf, 0}, {WheelResult::Amount, 450},  {WheelResult::Amount, 550},
    {WheelResult::Amount, 650}, {WheelResult::GetHalf, 0},   {WheelResult::Amount, 1000},
    {WheelResult::Amount, 1500}, {WheelResult::Amount, 2000}, {WheelResult::Choice, 0},
};

void highlightSegment(const GameState& game, int segment) {
    screen::setColor(15, 0);
    screen::moveCursor(segment + 1, 3);
    screen::printText(game.wheelLabels[segment], screen::lineEnd);
}

// The highlight runs over randomly drawn segments until a key, which is
// thrown away, stops it; returns the segment it stopped on.
int runHighlight(const GameState& game) {
    for (;;) {
        int segment = static_cast<int>(screen::nextRandom() * wheelSegmentCount) + 1;
        highlightSegment(game, segment);
        screen::countedPause(wheelStepPause);
        if (!screen::pollKey().empty()) return segment;
        screen::drawWheelColumn(game);
    }
}

void showMessage(const char* message) {
    screen::moveCursor(messageRow, messageColumn);
    screen::printText(message, screen::lineEnd);
}

// The end of a segment that costs the turn.
PlayState loseTurn(GameState& game) {
    screen::showPlayers(game);
    passTurn(game);
    game.round.spinMode = SpinMode::Normal;
    return PlayState::TurnMenu;
}

PlayState applySpecial(GameState& game, WheelResult result) {
    std::int16_t& score = game.players.playerScores[game.players.currentPlayer];
    switch (result) {
        case WheelResult::DoubleUp:
            showMessage("You get to roll again and DOUBLE whatever you roll.");
            game.round.spinMode = SpinMode::Double;
            playEffect(game, sound::sufferinWave);
            screen::waitAnyKey(game);
            return PlayState::SpinWheel;
        case WheelResult::MissATurn:
            showMessage("  Sorry, but you bummed out. You miss this turn.   ");
            playEffect(game, sound::glassBreakWave);
            screen::waitAnyKey(game);
            return loseTurn(game);
        case WheelResult::Bankrupt:
            showMessage("   Sorry, but you lost the lot.  What a downer!    ");
            playEffect(game, sound::laughWave);
            screen::waitAnyKey(game);
            score = 0;
            return loseTurn(game);
        case WheelResult::LoseHalf:
            showMessage("    Holy shit!  You just lost half your score!     ");
            score = static_cast<std::int16_t>(base::halfToEven(score));
            playEffect(game, sound::giggleWave);
            screen::waitAnyKey(game);
            return loseTurn(game);
        case WheelResult::GetHalf:
            showMessage("  Hey! You get half of the other player's scores.  ");
            game.round.spinAmount = takeHalfOfOthers(game);
            game.round.spinMode = SpinMode::Normal;
            playEffect(game, sound::makeMyDayWave);
            return PlayState::PickConsonant;
        case WheelResult::Choice:
            screen::moveCursor(messageRow, 38);
            screen::printText("You get to roll again", screen::lineEnd);
            screen::moveCursor(messageRow + 1, 22);
            screen::printText("and either accept the amount you roll, or roll again.", screen::lineEnd);
            game.round.spinMode = SpinMode::Choice;
            playEffect(game, sound::nyukNyukWave);
            screen::waitAnyKey(game);
            return PlayState::SpinWheel;
        case WheelResult::Amount:
            break;
    }
    return PlayState::PickConsonant;
}

}  // namespace

WheelSegment wheelSegment(int segment) { return segmentTable[segment - 1]; }

void showLetterStrip(const GameState& game, bool endLine) {
    screen::setColor(messageColour, boardBlue);
    screen::moveCursor(23, 20);
    screen::printText(game.round.letterStrip, endLine);
}

std::int16_t takeHalfOfOthers(GameState& game) {
    PlayerTable& players = game.players;
    std::int16_t lastHalf = 0;
    for (int player = 1; player <= players.playerCount; ++player) {
        if (player == players.currentPlayer) continue;
        lastHalf = static_cast<std::int16_t>(base::halfToEven(players.playerScores[player]));
        addToScore(game, players.currentPlayer, lastHalf);
        addToScore(game, player, -lastHalf);
    }
    return lastHalf;
}

PlayState spinWheel(GameState& game) {
    screen::seedRandom(screen::clockSeconds());
    screen::clearMessageArea();
    showLetterStrip(game);
    screen::moveCursor(17, 38);
    screen::printText("Press any key to select");
    int segment = runHighlight(game);
    playEffect(game, sound::quackWave);
    screen::clearMessageArea();
    showLetterStrip(game);
    WheelSegment landed = wheelSegment(segment);
    if (landed.result == WheelResult::Amount) {
        game.round.spinAmount = landed.amount;
        return PlayState::PickConsonant;
    }
    return applySpecial(game, landed.result);
}

}  // namespace game
