#include "game/game_state.h"

#include "base/whole_numbers.h"

namespace game {

GameState newGameState() {
    GameState game;
    for (int slot = 1; slot <= maxPlayers; ++slot) game.players.playerNames[slot] = noPlayerName;
    return game;
}

void fillInstructionLines(GameState& game) {
    for (int line = 1; line <= instructionLineCount; ++line)
        game.instructionLines[line] = std::string(screen::instructionLine(line));
}

void passTurn(GameState& game) {
    PlayerTable& players = game.players;
    players.currentPlayer = base::wrap16(players.currentPlayer + 1);
    if (players.currentPlayer > players.playerCount) players.currentPlayer = 1;
}

void addToScore(GameState& game, int slot, int amount) {
    std::int16_t& score = game.players.playerScores[slot];
    score = base::wrap16(score + amount);
}

}  // namespace game
