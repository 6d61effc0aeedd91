#pragma once
// The game's answer to a sound card problem: the one place that turns what
// the driver reports into its message and the end of the program.
#include <string>

#include "game/session.h"
#include "sound/card_problem.h"

namespace game {

// The one-line message a problem is shown with ("" for None).
std::string cardProblemMessage(sound::CardProblem problem);

// Ends the program for a problem, and returns only for None. The message is
// printed on the board at the cursor and left as the farewell (status 1). A
// missing wave folder is the platform's failure while no other failure route
// is in force: the program then ends with a line naming the file and the
// folder and nothing on the board; under a route it is a bad wave file.
void answerCardProblem(Session& session, const sound::PlayOutcome& outcome);

}  // namespace game
