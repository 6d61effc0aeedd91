#pragma once
// The game's answer to a sound card problem: the one place that turns what
// the driver reports into its message and the end of the program. Also the
// seam the sound player is plugged in behind, so tests can record which
// effects the game asks for.
#include <functional>
#include <string>

#include "sound/card_problem.h"

namespace game {

using WavePlayer = std::function<sound::PlayOutcome(const std::string& waveFile)>;

// Replaces the player; an empty one makes playWave do nothing.
void installWavePlayer(WavePlayer player);

// Plays one sound-effect file to its end; a card problem ends the program.
void playWave(const std::string& waveFile);

// The one-line message a problem is shown with ("" for None).
std::string cardProblemMessage(sound::CardProblem problem);

// Ends the program for a problem, and returns only for None. The message is
// printed on the board at the cursor and left as the farewell (status 1). A
// missing wave folder is the platform's failure while no other failure route
// is in force: the program then ends with a line naming the file and the
// folder and nothing on the board; under a route it is a bad wave file.
void answerCardProblem(const sound::PlayOutcome& outcome);

}  // namespace game
