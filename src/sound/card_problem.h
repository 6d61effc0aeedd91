#pragma once
// What playing a sound can lead to that the game must answer: a card that
// is missing, set up wrongly or will not reset, or a file that is not a
// sound it can play. A card that stops answering in the middle of a sound is
// none of these: the sound is given up and the game goes on.
#include <string>

namespace sound {

enum class CardProblem {
    None,
    BadDmaChannel,
    NoPortBase,
    NoBlaster,
    CardWouldNotReset,
    BadWaveFile,
    WaveFolderMissing,
};

struct PlayOutcome {
    CardProblem problem = CardProblem::None;
    // For WaveFolderMissing: the file that was to be played (a host path)
    // and its folder that is not there.
    std::string path;
    std::string folder;

    bool played() const { return problem == CardProblem::None; }
};

}  // namespace sound
