#pragma once
// Where the emulated Sound Blaster sits: its factory jumper settings. A
// driver told another base port or DMA channel finds no card there.
#include <cstdint>

namespace platform {

inline constexpr std::uint16_t soundBlasterBasePort = 0x220;
inline constexpr int soundBlasterDmaChannel = 1;
inline constexpr int soundBlasterIrq = 5;

}  // namespace platform
