#pragma once
// What the states of play act through: the console they draw on and read
// keys from, the game's files, the sound effects, and the game's record.
#include <functional>
#include <string>

#include "game/game_state.h"
#include "game/joke_file_name.h"
#include "platform/seams/files.h"
#include "screen/console.h"
#include "sound/card_problem.h"

namespace game {

// Where a failing file operation leads, as the game sets it before each
// step that reads a file: None while nothing is set up to catch a failure.
enum class FailureRoute { None, PlayerSetUp, JokeFileError, SkipStep };

struct GameFiles {
    platform::Files& files;
    FailureRoute failureRoute = FailureRoute::None;
    // The joke file every round reads: jokes.dat unless the players named
    // one of their own.
    std::string jokeFile = jokeFileName;
};

// Plays one sound-effect file (a DOS name such as "wavs\\splat.wav") to its
// end and says what stood in the way; empty for a game without a card.
using WavePlayer = std::function<sound::PlayOutcome(const std::string& waveFile)>;

struct Session {
    screen::Console& console;
    GameFiles files;
    WavePlayer playWave;
    GameState game = newGameState();
};

// Plays a sound effect when the players asked for sound; returns when done.
// A card problem ends the program with its message.
void playEffect(Session& session, const char* waveFile);

// The board's regions drawn from the game's record.
screen::PlayerPanel playerPanel(const GameState& game);
void drawBoard(Session& session);
void drawWheelColumn(Session& session);
void showPlayers(Session& session);

}  // namespace game
