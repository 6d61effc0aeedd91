#pragma once
#include <optional>
#include <string>

#include "game/session.h"
#include "platform/seams/files.h"

namespace game {

enum class ScoreLoadResult { Kept, NotKept, Failed };

inline const char* const scoreFileName = "scores.txt";

// Reads the saved players into the game and asks whether to keep them.
// Names and scores read before a failure stay in the game.
ScoreLoadResult loadScoreFile(Session& session);

// Reads just the file's players; false on any read failure.
bool readScoreFile(platform::InputFile& file, GameState& game);

// The file's text for the players in the game: the count, then a name line
// and a score line for each player, lines ending in CR LF.
std::string scoreFileText(const GameState& game);

// Writes the score file. On a failure the old file, if any, stays whole
// and the outcome says why.
platform::ReplaceOutcome saveScoreFile(platform::Files& files, const GameState& game);

// Reading items the way the score file is read: nothing at the end of the
// file, on a read error, for a number beyond 16 bits, or for a name wider
// than the player panel (read no further than one character past it).
std::optional<std::int16_t> readNumberItem(platform::InputFile& file);
std::optional<std::string> readTextItem(platform::InputFile& file);

}  // namespace game
