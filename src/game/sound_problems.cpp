/*
 * Turns the outcome of playing a sound into either a plain return or the end of the program. A
 * problem's message comes from a fixed table, except for a missing wave folder, whose treatment
 * depends on the session's failure route.
 */
#include "game/sound_problems.h"

#include "platform/seams/program_end.h"

namespace game {
namespace {
constexpr int soundFailureStatus = 1;
}

std::string cardProblemMessage(sound::CardProblem problem) {
    switch (problem) {
        case sound::CardProblem::None: return "";
        case sound::CardProblem::BadDmaChannel: return "Bad DMA Channel specified!";
        case sound::CardProblem::NoPortBase: return "No Port Base Address Given!";
        case sound::CardProblem::NoBlaster: return "No BLASTER Environment Variable Set!";
        case sound::CardProblem::CardWouldNotReset: return "SoundBlaster Card Would Not Reset!";
        case sound::CardProblem::BadWaveFile:
        case sound::CardProblem::WaveFolderMissing: return "Bad Wave File Format";
    }
    return "";
}

void answerCardProblem(Session& session, const sound::PlayOutcome& outcome) {
    if (outcome.played()) return;
    // The route starts as None and start-up plays its hello sound before setting one, so a missing
    // folder at that point is reported by name. Later, under a route such as SkipStep, the same
    // problem falls through to the table's wave-format message.
    if (outcome.problem == sound::CardProblem::WaveFolderMissing && session.files.failureRoute == FailureRoute::None)
        throw platform::ProgramEnd{soundFailureStatus,
                                   "chortleon: cannot open " + outcome.path + ": the folder " + outcome.folder + " is missing"};
    std::string message = cardProblemMessage(outcome.problem);
    session.console.printText(message, screen::lineEnd);
    throw platform::ProgramEnd{soundFailureStatus, message};
}

}  // namespace game
