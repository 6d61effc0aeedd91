#pragma once
// The files a measured game runs with, and the settings of its sound.
#include <chrono>
#include <map>
#include <string>

#include "support/headless_game.h"

namespace bench {

inline const std::string cardSetting = "A220 I5 D1 T4";  // BLASTER where sound is on
inline const std::string terminalType = "tmux-256color";
inline constexpr int screenColumns = 80, screenRows = 25;

struct Measuring {
    std::chrono::duration<double> window;
    std::map<std::string, std::string> audioEnvironment;  // SDL's driver, for every game
};

// The SDL audio driver named in the bench's own environment, or the disk
// driver writing into /dev/null, which keeps time as a sound card does.
std::map<std::string, std::string> chosenAudioEnvironment();

// A joke file in the folder in which every draw finds the same joke.
void writeJokes(const testing_support::TemporaryFolder& folder);
// The game's own sound files in the folder's wavs/.
void copyGameSounds(const testing_support::TemporaryFolder& folder);

}  // namespace bench
