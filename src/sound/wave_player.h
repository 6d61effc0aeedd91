#pragma once
// Plays one sound-effect file to its end. The card driver is plugged in
// behind this seam, so tests can record which effects the game asks for.
#include <functional>
#include <string>

namespace sound {

using WavePlayer = std::function<void(const std::string& waveFile)>;

// Replaces the player; an empty one makes playWave do nothing.
void installWavePlayer(WavePlayer player);

void playWave(const std::string& waveFile);

}  // namespace sound
