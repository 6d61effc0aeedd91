#include "game/quit.h"

#include "game/prompts.h"
#include "game/score_file.h"
#include "platform/seams/program_end.h"
#include "sound/sound_catalogue.h"

namespace game {
namespace {

constexpr int saveFailureStatus = 1;

std::string askYesOrNo(screen::Console& console, int row, int column, const char* question) {
    screen::clearMessageArea(console);
    console.moveCursor(row, column);
    console.setColor(7, 1);
    console.printText(question, screen::lineEnd);
    console.moveCursor(17, 41);
    printPressYesOrNo(console);
    return console.waitForKeyAmong({"y", "n"});
}

}  // namespace

PlayState quitGame(Session& session) {
    GameState& game = session.game;
    std::string sure = askYesOrNo(session.console, 15, 34, "Are you sure you want to Quit?");
    playEffect(session, sound::splatWave);
    if (sure == "n") return PlayState::TurnMenu;
    platform::ReplaceOutcome save;
    if (askYesOrNo(session.console, 15, 38, "Wanna save the scores?") == "y") save = saveScoreFile(session.files.files, game);
    playEffect(session, sound::beBackWave);
    // A save that failed is no orderly end: the players are told, once the
    // terminal is theirs again, and the status says so.
    if (!save.done()) {
        throw platform::ProgramEnd{saveFailureStatus, {}, "chortleon: scores not saved: " + save.failure};
    }
    throw platform::ProgramEnd{0};
}

}  // namespace game
