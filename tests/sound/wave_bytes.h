#pragma once
// RIFF/WAVE files built byte by byte for tests.
#include <cstdint>
#include <string>

namespace testing_support {

struct WaveLayout {
    std::string riffId = "RIFF", waveId = "WAVE", formatId = "fmt ", dataId = "data";
    std::int32_t formatLength = 16;
    std::int16_t formatTag = 1, channels = 1, bitsPerSample = 8;
    std::int32_t sampleRate = 11025, byteRate = 11025;
    bool factChunk = false;
    std::string extraChunk;  // whole bytes of a chunk put before the data chunk
    std::string samples;
    bool stopAfterDataId = false;
};

std::string waveFileBytes(const WaveLayout& layout);
std::string samplesOfLength(std::size_t count);

}  // namespace testing_support
