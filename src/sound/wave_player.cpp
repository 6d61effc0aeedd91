/*
 * Forwards playWave calls to the single installed player, and drops them while none is installed.
 */
#include "sound/wave_player.h"

namespace sound {
namespace {
WavePlayer installedPlayer;
}

void installWavePlayer(WavePlayer player) { installedPlayer = std::move(player); }

void playWave(const std::string& waveFile) {
    if (installedPlayer) installedPlayer(waveFile);
}

}  // namespace sound
