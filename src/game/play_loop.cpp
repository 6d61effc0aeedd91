#include "game/play_loop.h"

#include "game/consonant.h"
#include "game/quit.h"
#include "game/round_setup.h"
#include "game/solve.h"
#include "game/turn_menu.h"
#include "game/vowel.h"
#include "game/wheel.h"

namespace game {

PlayState runPlayState(GameState& game, PlayState state) {
    switch (state) {
        case PlayState::RoundSetUp: return startRound(game);
        case PlayState::TurnMenuAfterNewJoke: return turnMenuAfterNewJoke(game);
        case PlayState::TurnMenu: return turnMenu(game);
        case PlayState::SpinWheel: return spinWheel(game);
        case PlayState::PickConsonant: return pickConsonant(game);
        case PlayState::BuyVowel: return buyVowel(game);
        case PlayState::SolveJoke: return solveJoke(game);
        case PlayState::QuitGame: return quitGame(game);
        case PlayState::JokeFileError: showJokeFileError(game);
    }
    return PlayState::TurnMenu;
}

void playFrom(GameState& game, PlayState first) {
    for (PlayState state = first;;) state = runPlayState(game, state);
}

}  // namespace game
