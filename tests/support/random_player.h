#pragma once
// A player who presses random keys, weighted towards the ones that act on
// the screen in front of them (yes and no at a question, the menu letters at
// the turn menu, letters and line keys in a text field) with a share of any
// other key. Keys are the game's own key texts (see platform/seams/keyboard.h).
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "support/board_text.h"
#include "support/known_answers.h"
#include "support/play_screens.h"

namespace testing_support {

class RandomPlayer {
public:
    // With mayTurnSoundOn the sound question is answered either way;
    // otherwise always "n", for a game that has no sound files.
    RandomPlayer(std::uint64_t seed, KnownAnswers answers, bool mayTurnSoundOn = false);

    // The keys of the next move: most often one key; now and then, in an
    // empty solve field, the whole answer and Enter.
    std::vector<std::string> nextMove(PlayScreen screen, const BoardText& board);

    // A key the game answers with a visible change on this screen, for
    // screens that wait still; none where no key is sure to change it.
    std::optional<std::string> probeKey(PlayScreen screen, const BoardText& board) const;

private:
    bool chance(double probability);

    std::mt19937_64 random_;
    KnownAnswers answers_;
    bool mayTurnSoundOn_;
};

}  // namespace testing_support
