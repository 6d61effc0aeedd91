#pragma once
// The game's Sound Blaster driver: it plays one sound file at a time through
// the card on the bus, from its first to its last sample byte, and says what
// stood in the way. It prints nothing and never ends the program; the game
// decides what a problem means.
#include <string>

#include "platform/seams/clock.h"
#include "platform/seams/dma_memory.h"
#include "platform/seams/files.h"
#include "platform/seams/keyboard.h"
#include "platform/seams/port_io.h"
#include "sound/blaster_settings.h"
#include "sound/card_problem.h"
#include "sound/card_waits.h"
#include "sound/dma_block.h"
#include "sound/dsp_access.h"
#include "sound/wave_header.h"

namespace sound {

// The largest block read from a sound file and played at once.
constexpr int waveBlockLimit = 7053;

struct SoundDriverSeams {
    platform::PortIo& bus;
    platform::DmaMemory& memory;  // where the blocks are handed to the card
    platform::Clock& clock;
    platform::Files& files;
    // Watched during the card waits for Ctrl-C and a hang-up; may be nullptr.
    platform::Keyboard* keyboard = nullptr;
};

class SoundDriver {
public:
    // blaster: the BLASTER environment variable's text, "" when it is not set.
    SoundDriver(const SoundDriverSeams& seams, const std::string& blaster);
    SoundDriver(const SoundDriver&) = delete;
    SoundDriver& operator=(const SoundDriver&) = delete;

    // Plays one sound file and returns when it has finished. waveFile is a
    // DOS name such as "wavs\\splat.wav". Every sound starts with a reset of
    // the card. A card that stops answering midway gives up the rest of the
    // sound, and that is no problem: the outcome is then None too.
    PlayOutcome play(const std::string& waveFile);

private:
    bool streamSamples(platform::InputFile& file, const WaveInfo& info);

    SoundDriverSeams seams_;
    BlasterSettings settings_;
    CardWaits waits_;
    DspAccess dsp_;
    DmaBlockPlayer blocks_;
};

}  // namespace sound
