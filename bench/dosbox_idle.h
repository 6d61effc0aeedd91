#pragma once
// DOSBox, the emulator, idling at a DOS program that busy-polls the
// keyboard: the cost a DOS game's wait for a key has when it is emulated,
// measured beside the game on the same machine at the same time.
#include <chrono>
#include <filesystem>
#include <optional>

namespace bench {

// The dosbox executable on the PATH, if there is one.
std::optional<std::filesystem::path> findDosbox();

// Runs DOSBox headless (SDL's dummy video and audio drivers, the default
// cycles) with a six-byte program that asks the BIOS for a key forever,
// lets it settle, and gives the share of one core it used over the window;
// none when it could not be started.
std::optional<double> dosboxPollingPercent(const std::filesystem::path& dosbox, std::chrono::duration<double> window);

}  // namespace bench
