#pragma once
#include <string>

namespace sound {

// The largest block read from a sound file and played at once.
constexpr int waveBlockLimit = 7053;

// Plays one sound file through the card, from its first to its last sample
// byte, and returns when it has finished. A missing or wrong BLASTER, a
// card that does not reset, or a file that is not 8-bit sound ends the
// program with a one-line message. waveFile is a DOS name such as
// "wavs\\splat.wav".
void playWaveOnCard(const std::string& waveFile);

}  // namespace sound
