/*
 * Joins the session's record to the sound player and the board drawing. The drawing functions pass
 * the current names, scores and wheel labels on each call, so a changed score shows after the next
 * showPlayers.
 */
#include "game/session.h"

#include "game/sound_problems.h"

namespace game {

void playEffect(Session& session, const char* waveFile) {
    // Calling an empty std::function would throw, so a session without a player stays silent even
    // with sound enabled.
    if (session.game.soundEnabled && session.playWave) answerCardProblem(session, session.playWave(waveFile));
}

screen::PlayerPanel playerPanel(const GameState& game) {
    return {game.players.playerNames, game.players.playerScores};
}

void drawBoard(Session& session) {
    screen::drawBoard(session.console, session.game.wheelLabels, playerPanel(session.game));
}

void drawWheelColumn(Session& session) { screen::drawWheelColumn(session.console, session.game.wheelLabels); }

void showPlayers(Session& session) { screen::showPlayers(session.console, playerPanel(session.game)); }

}  // namespace game
