#pragma once

namespace game {

// The states of play. Each state runs to its end and names the next one, so
// control passes between them without returning and the stack stays flat
// however long a game lasts.
enum class PlayState {
    RoundSetUp,
    TurnMenuAfterNewJoke,  // the menu entered from an accepted joke: plays its greeting first
    TurnMenu,
    SpinWheel,
    PickConsonant,
    BuyVowel,
    SolveJoke,
    QuitGame,
    JokeFileError,
};

}  // namespace game
