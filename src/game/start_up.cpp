#include "game/start_up.h"

#include "game/play_loop.h"
#include "game/round_setup.h"
#include "game/score_file.h"
#include "screen/board.h"
#include "screen/console.h"
#include "screen/instructions.h"
#include "screen/key_wait.h"
#include "screen/line_editor.h"
#include "screen/text_effects.h"
#include "sound/sound_catalogue.h"

namespace game {
namespace {

constexpr int questionPace = 10;
constexpr int promptSlidePause = 5000;
constexpr int bannerSlidePause = 500;
constexpr int maxNameLength = 10;

// The value of a key read as a number: a digit key gives its digit, any
// other key 0.
int keyNumber(const std::string& key) {
    if (key.size() == 1 && key[0] >= '0' && key[0] <= '9') return key[0] - '0';
    return 0;
}

void askAboutSound(GameState& game) {
    screen::clearScreen();
    screen::setColor(11, 0);
    screen::typeOut(soundQuestion, 12, 40, questionPace);
    screen::setColor(30, 0);
    screen::titleSlide("Y or N", 14, promptSlidePause);
    if (screen::waitForKeyAmong({"y", "n"}) == "y") {
        game.soundEnabled = true;
        playEffect(game, sound::helloWave);
    }
    screen::clearScreen();
}

void drawStartBoard(GameState& game) {
    for (int slot = 1; slot <= maxPlayers; ++slot) game.players.playerNames[slot] = noPlayerName;
    fillWheelLabels(game);
    screen::drawBoard(game);
    screen::setColor(11, 0);
    screen::titleSlide(titleBanner, 24, bannerSlidePause);
    screen::typeOut(boardNotice, 25, 41, questionPace);
}

std::string askForName(int player) {
    int row = 16 + player;
    for (;;) {
        screen::moveCursor(row, 25);
        screen::setColor(7, 1);
        screen::printText("Name of Player");
        screen::printNumber(static_cast<std::int16_t>(player));
        screen::printText("..", screen::lineEnd);
        screen::setColor(15, 1);
        std::string name = screen::editLine(row, 45, maxNameLength, "");
        if (!name.empty()) return name;
    }
}

}  // namespace

PlayState startUpToFirstRound(GameState& game) {
    screen::fillInstructionLines(game);
    askAboutSound(game);
    drawStartBoard(game);
    setFailureRoute(FailureRoute::PlayerSetUp);
    switch (loadScoreFile(game)) {
        case ScoreLoadResult::Kept:
            game.players.currentPlayer = 1;
            break;
        case ScoreLoadResult::NotKept:
            screen::clearMessageArea();
            setUpPlayers(game);
            game.players.playerScores.fill(0);
            game.players.currentPlayer = 1;
            break;
        case ScoreLoadResult::Failed:
            setUpPlayers(game);
            screen::clearMessageArea();
            break;
    }
    return startNewGame(game);
}

void runStartUp(GameState& game) { playFrom(game, startUpToFirstRound(game)); }

void setUpPlayers(GameState& game) {
    PlayerTable& players = game.players;
    for (int slot = 1; slot <= maxPlayers; ++slot) players.playerNames[slot] = noPlayerName;
    screen::setColor(7, 1);
    screen::moveCursor(15, 36);
    screen::printText("How many Players .. (1-4) ");
    int count = 0;
    while (count < 1 || count > maxPlayers) count = keyNumber(screen::pollKey());
    players.playerCount = static_cast<std::int16_t>(count);
    playEffect(game, sound::splatWave);
    for (int player = 1; player <= count; ++player) players.playerNames[player] = askForName(player);
}

PlayState startNewGame(GameState& game) {
    setFailureRoute(FailureRoute::SkipStep);
    screen::showPlayers(game);
    game.players.currentPlayer = 1;
    return PlayState::RoundSetUp;
}

}  // namespace game
