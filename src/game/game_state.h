#pragma once
// The one record of the game and the turn rule.
#include <array>
#include <cstdint>
#include <string>

#include "screen/board.h"
#include "screen/instructions.h"

namespace game {

constexpr int maxPlayers = screen::playerSlots;
constexpr int wheelSegmentCount = screen::wheelSegments;
constexpr int instructionLineCount = screen::instructionLineCount;
constexpr int jokeCount = 604;
constexpr int wheelLabelWidth = 11;
inline const std::string noPlayerName = "No-One";
inline const std::string freshLetterStrip = " B C D F G H J K L M N P Q R S T U V W X Y Z --- A E I O U ";

enum class SpinMode { Normal = 0, Double = 1, Choice = 2 };

// Tables are numbered from 1 as the game counts them; element 0 is unused.
struct PlayerTable {
    std::array<std::string, maxPlayers + 1> playerNames{};
    std::array<std::int16_t, maxPlayers + 1> playerScores{};
    std::int16_t playerCount = 0;
    std::int16_t currentPlayer = 0;
};

struct RoundState {
    std::int16_t jokeIndex = 0;
    std::string clueLine;
    std::string answerLine;        // upper-cased
    std::string remainingLetters;  // called letters blanked out
    std::string revealedAnswer;    // as the board shows it
    std::int16_t consonantsInAnswer = 0;
    std::int16_t consonantsFound = 0;
    std::string letterStrip;
    std::int16_t spinAmount = 0;
    SpinMode spinMode = SpinMode::Normal;
};

struct GameState {
    PlayerTable players;
    bool soundEnabled = false;
    std::array<std::string, instructionLineCount + 1> instructionLines{};
    std::array<std::string, wheelSegmentCount + 1> wheelLabels{};
    RoundState round;
};

// A fresh record as at program start: every slot "No-One" with $0.
GameState newGameState();

// Puts the 52 instruction lines into the game state.
void fillInstructionLines(GameState& game);

// The next player's turn, back to player 1 after the last.
void passTurn(GameState& game);

// Adds to a player's score with 16-bit wrap-around.
void addToScore(GameState& game, int slot, int amount);

}  // namespace game
