#include "game/sound_problems.h"

#include "game/game_state.h"
#include "platform/seams/program_exit.h"
#include "screen/console.h"

namespace game {
namespace {

constexpr int soundFailureStatus = 1;

WavePlayer installedPlayer;

[[noreturn]] void endWithMessage(const std::string& message) {
    screen::printText(message, screen::lineEnd);
    platform::endProgram(soundFailureStatus, message);
}

}  // namespace

void installWavePlayer(WavePlayer player) { installedPlayer = std::move(player); }

void playWave(const std::string& waveFile) {
    if (installedPlayer) answerCardProblem(installedPlayer(waveFile));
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

void answerCardProblem(const sound::PlayOutcome& outcome) {
    if (outcome.played()) return;
    if (outcome.problem == sound::CardProblem::WaveFolderMissing && failureRoute() == FailureRoute::None)
        platform::endProgram(soundFailureStatus,
                             "chortleon: cannot open " + outcome.path + ": the folder " + outcome.folder + " is missing");
    endWithMessage(cardProblemMessage(outcome.problem));
}

}  // namespace game
