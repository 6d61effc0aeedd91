#pragma once
#include <cstdint>
#include <string>

#include "platform/seams/files.h"

namespace sound {

struct WaveInfo {
    // Bytes in front of the first sample byte: past 16 bits when the fmt
    // chunk's extra bytes are near their 32767 limit.
    std::int32_t dataStart = 0;
    std::int32_t dataLength = 0;  // sample bytes
    std::int16_t channels = 0;
    std::int32_t sampleRate = 0;
    std::int32_t byteRate = 0;
    bool accepted = false;
};

// Reads a RIFF/WAVE header in its fixed order: fmt chunk, at most one fact
// chunk, then the data chunk. Only 8-bit sound is accepted. A file that
// does not exist is not accepted.
WaveInfo readWaveHeader(platform::Files& files, const std::string& hostFileName);

}  // namespace sound
