/*
 * Sets up the game record and holds the small rules that change it: whose turn is next, and scores
 * that wrap at 16 bits. It also keeps the failure route, one value shared by the whole program and
 * None until set.
 */
#include "game/game_state.h"

#include "base/whole_numbers.h"
#include "game/sound_problems.h"

namespace game {
namespace {

FailureRoute currentRoute = FailureRoute::None;

// Needs one label for each segment: a missing entry would be a null pointer, which fillWheelLabels
// cannot turn into a string.
constexpr std::array<const char*, wheelSegmentCount> wheelLabelTable = {
    " DOUBLE UP ", "   $100    ", "   $200    ", "   $300    ", "MISS A TURN", "   $400    ", "   $500    ",
    "   $600    ", " BANKRUPT  ", "   $150    ", "   $250    ", "   $350    ", " LOSE HALF ", "   $450    ",
    "   $550    ", "   $650    ", " GET HALF  ", "   $1000   ", "   $1500   ", "   $2000   ", "  CHOICE   ",
};

}  // namespace

GameState newGameState() {
    GameState game;
    for (int slot = 1; slot <= maxPlayers; ++slot) game.players.playerNames[slot] = noPlayerName;
    return game;
}

void fillWheelLabels(GameState& game) {
    // Segments count from 1 and the table from 0, so segment 1 gets " DOUBLE UP ".
    for (int segment = 1; segment <= wheelSegmentCount; ++segment)
        game.wheelLabels[segment] = wheelLabelTable[segment - 1];
}

void passTurn(GameState& game) {
    PlayerTable& players = game.players;
    players.currentPlayer = base::wrap16(players.currentPlayer + 1);
    // With three players, 3 becomes 4 and then 1.
    if (players.currentPlayer > players.playerCount) players.currentPlayer = 1;
}

void setFailureRoute(FailureRoute route) { currentRoute = route; }

FailureRoute failureRoute() { return currentRoute; }

void addToScore(GameState& game, int slot, int amount) {
    std::int16_t& score = game.players.playerScores[slot];
    // 32700 + 100 wraps to -32736.
    score = base::wrap16(score + amount);
}

void playEffect(const GameState& game, const char* waveFile) {
    if (game.soundEnabled) playWave(waveFile);
}

}  // namespace game
