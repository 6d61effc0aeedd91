/*
 * Takes the program from the sound question to the first round. The wheel labels and placeholder
 * names are filled in before the board is drawn, then the players come from the score file or from
 * the keyboard. Each path ends in startNewGame, whose returned state runStartUp hands to the play
 * loop.
 */
#include "game/start_up.h"

#include "game/play_loop.h"
#include "game/prompts.h"
#include "game/wheel.h"
#include "game/round_setup.h"
#include "game/score_file.h"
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
    // Keys are strings, and one that is empty or longer than one character counts as 0. For "3"
    // the character difference gives 3.
    if (key.size() == 1 && key[0] >= '0' && key[0] <= '9') return key[0] - '0';
    return 0;
}

void askAboutSound(Session& session) {
    GameState& game = session.game;
    screen::Console& console = session.console;
    console.clearScreen();
    console.setColor(11, 0);
    screen::typeOut(console, soundQuestion, 12, 40, questionPace);
    console.setColor(30, 0);
    screen::titleSlide(console, "Y or N", 14, promptSlidePause);
    if (console.waitForKeyAmong({"y", "n"}) == "y") {
        // The flag must be set before the greeting, because playEffect does nothing while sound is
        // disabled.
        game.soundEnabled = true;
        playEffect(session, sound::helloWave);
    }
    console.clearScreen();
}

void drawStartBoard(Session& session) {
    GameState& game = session.game;
    screen::Console& console = session.console;
    // Slots run from 1 to maxPlayers, and each needs its placeholder before drawBoard shows the
    // panel.
    for (int slot = 1; slot <= maxPlayers; ++slot) game.players.playerNames[slot] = noPlayerName;
    fillWheelLabels(game);
    drawBoard(session);
    console.setColor(11, 0);
    screen::titleSlide(console, titleBanner, 24, bannerSlidePause);
    screen::typeOut(console, boardNotice, 25, 41, questionPace);
}

std::string askForName(screen::Console& console, int player) {
    // Players 1 to 4 are asked on rows 17 to 20, one below the other.
    int row = 16 + player;
    // An empty name is refused by asking again on the same row.
    for (;;) {
        console.moveCursor(row, 25);
        console.setColor(7, 1);
        console.printText("Name of Player");
        console.printNumber(static_cast<std::int16_t>(player));
        console.printText("..", screen::lineEnd);
        console.setColor(15, 1);
        std::string name = screen::editLine(console, row, 45, maxNameLength, "");
        if (!name.empty()) return name;
    }
}

}  // namespace

PlayState startUpToFirstRound(Session& session) {
    GameState& game = session.game;
    fillInstructionLines(game);
    askAboutSound(session);
    drawStartBoard(session);
    // Set before the score file is opened, and it stays in force through the questions about
    // players until startNewGame replaces it.
    session.files.failureRoute = FailureRoute::PlayerSetUp;
    switch (loadScoreFile(session)) {
        case ScoreLoadResult::Kept:
            game.players.currentPlayer = 1;
            break;
        case ScoreLoadResult::NotKept:
            screen::clearMessageArea(session.console);
            setUpPlayers(session);
            // Loading has already put the file's scores into the table and setUpPlayers changes
            // only the names and the count, so refused scores must be cleared here.
            game.players.playerScores.fill(0);
            game.players.currentPlayer = 1;
            break;
        case ScoreLoadResult::Failed:
            setUpPlayers(session);
            screen::clearMessageArea(session.console);
            break;
    }
    return startNewGame(session);
}

void runStartUp(Session& session) { playFrom(session, startUpToFirstRound(session)); }

void setUpPlayers(Session& session) {
    GameState& game = session.game;
    screen::Console& console = session.console;
    PlayerTable& players = game.players;
    // Slots beyond the chosen count keep this placeholder: with two players, slots 3 and 4 still
    // hold it, along with any name loaded earlier being wiped.
    for (int slot = 1; slot <= maxPlayers; ++slot) players.playerNames[slot] = noPlayerName;
    console.setColor(7, 1);
    console.moveCursor(15, 36);
    console.printText("How many Players .. (1-4) ");
    // Zero is out of range, so the polling loop runs at least once. Other keys read as 0 and a
    // digit such as 7 is too large, so both leave it polling until 1 to 4 arrives.
    int count = 0;
    while (count < 1 || count > maxPlayers) count = keyNumber(console.pollKey());
    players.playerCount = static_cast<std::int16_t>(count);
    playEffect(session, sound::splatWave);
    for (int player = 1; player <= count; ++player) players.playerNames[player] = askForName(console, player);
}

// Expects names and scores to be settled, since it draws the panel from them. From here on the
// route is SkipStep, except while a joke is being read.
PlayState startNewGame(Session& session) {
    GameState& game = session.game;
    session.files.failureRoute = FailureRoute::SkipStep;
    showPlayers(session);
    game.players.currentPlayer = 1;
    return PlayState::RoundSetUp;
}

}  // namespace game
