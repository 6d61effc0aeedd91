#include "game/quit.h"

#include "game/prompts.h"
#include "game/score_file.h"
#include "platform/host/exit_report.h"
#include "platform/seams/program_exit.h"
#include "screen/board.h"
#include "screen/console.h"
#include "screen/key_wait.h"
#include "sound/sound_catalogue.h"

namespace game {
namespace {

constexpr int saveFailureStatus = 1;

std::string askYesOrNo(int row, int column, const char* question) {
    screen::clearMessageArea();
    screen::moveCursor(row, column);
    screen::setColor(7, 1);
    screen::printText(question, screen::lineEnd);
    screen::moveCursor(17, 41);
    printPressYesOrNo();
    return screen::waitForKeyAmong({"y", "n"});
}

}  // namespace

PlayState quitGame(GameState& game) {
    std::string sure = askYesOrNo(15, 34, "Are you sure you want to Quit?");
    playEffect(game, sound::splatWave);
    if (sure == "n") return PlayState::TurnMenu;
    platform::ReplaceOutcome save;
    if (askYesOrNo(15, 38, "Wanna save the scores?") == "y") save = saveScoreFile(game);
    playEffect(game, sound::beBackWave);
    // A save that failed is no orderly end: the players are told, once the
    // terminal is theirs again, and the status says so.
    if (!save.done()) {
        platform::setExitReport("chortleon: scores not saved: " + save.failure);
        platform::endProgram(saveFailureStatus);
    }
    platform::endProgram(0);
}

}  // namespace game
