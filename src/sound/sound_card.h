#pragma once
// What the sound driver knows of the card: its settings from BLASTER, and
// the bus and memory it reaches the card through.
#include <cstdint>

#include "platform/seams/dma_memory.h"
#include "platform/seams/port_io.h"
#include "platform/seams/clock.h"
#include "platform/seams/keyboard.h"
#include <functional>
#include <string>

namespace sound {

// Interim wiring of the card's waits and messages.
struct CardWaits {
    platform::Clock* clock = nullptr;
    platform::Keyboard* keyboard = nullptr;
    std::function<void(const std::string&)> printLine;
    std::function<bool()> noFailureRoute;
};
void installCardWaits(CardWaits waits);
CardWaits& cardWaits();
float cardClockSeconds();
float cardClockSecondsSince(float start);
void cardPauseBriefly();

struct SoundCardConfig {
    std::int16_t basePort = 0;
    std::int16_t dmaChannel = 0;
};

SoundCardConfig& soundCardConfig();

// The bus and memory the driver uses; the game installs an emulated PC.
void installSoundCard(platform::PortIo* bus, platform::DmaMemory* memory);
platform::PortIo& cardBus();
platform::DmaMemory& cardMemory();

// BLASTER's base port (above 0), or 0 (no variable, or no port could be
// read), -1 (the port read as 203) or -2 (a DMA channel outside 0-7).
std::int16_t readBlasterSettings();

// Resets the DSP; true when it answered 0xAA within a second.
bool resetDsp();

// Hands a command or data byte to the DSP; false when the DSP did not take
// it within cardWaitLimitSeconds, and the sound is then given up.
bool writeDsp(int value);

// A pause measured on clockSeconds that also ends when midnight passes.
void waitSeconds(float seconds);

inline constexpr float cardWaitLimitSeconds = 0.5f;
// The card's ports, as offsets from its base port.
inline constexpr int mixerIndexOffset = 0x4, mixerDataOffset = 0x5, resetPortOffset = 0x6, readDataOffset = 0xA,
                     writeStatusOffset = 0xC, readStatusOffset = 0xE;

// The port at the given offset from the base port BLASTER gave.
std::uint16_t cardPort(int offset);

}  // namespace sound
