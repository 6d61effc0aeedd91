/*
 * Maps each state to the function that plays it and feeds the state that function returns into the
 * next call. The loop has no exit condition: play ends when platform::ProgramEnd is thrown out of
 * it, as quitting does.
 */
#include "game/play_loop.h"

#include "game/consonant.h"
#include "game/quit.h"
#include "game/round_setup.h"
#include "game/solve.h"
#include "game/turn_menu.h"
#include "game/vowel.h"
#include "game/wheel.h"

namespace game {

PlayState runPlayState(Session& session, PlayState state) {
    switch (state) {
        case PlayState::RoundSetUp: return startRound(session);
        case PlayState::TurnMenuAfterNewJoke: return turnMenuAfterNewJoke(session);
        case PlayState::TurnMenu: return turnMenu(session);
        case PlayState::SpinWheel: return spinWheel(session);
        case PlayState::PickConsonant: return pickConsonant(session);
        case PlayState::BuyVowel: return buyVowel(session);
        case PlayState::SolveJoke: return solveJoke(session);
        case PlayState::QuitGame: return quitGame(session);
        case PlayState::JokeFileError: showJokeFileError(session);
    }
    // A value that names no state lands here, since showJokeFileError throws instead of returning.
    return PlayState::TurnMenu;
}

void playFrom(Session& session, PlayState first) {
    for (PlayState state = first;;) state = runPlayState(session, state);
}

}  // namespace game
