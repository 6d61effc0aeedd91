/*
 * Builds the bytes of a WAVE file from a WaveLayout, low byte first in each number, and makes
 * sample data to put in it. The fields are written as the layout gives them, so a test can also
 * describe a file that a reader must refuse. With the default layout the data id ends at byte 40
 * and the samples start at 44.
 */
#include "sound/wave_bytes.h"

namespace testing_support {
namespace {

void put32(std::string& bytes, std::int32_t value) {
    auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>((bits >> shift) & 0xFF);
}

void put16(std::string& bytes, std::int16_t value) {
    auto bits = static_cast<std::uint16_t>(value);
    bytes += static_cast<char>(bits & 0xFF);
    bytes += static_cast<char>(bits >> 8);
}

}  // namespace

std::string waveFileBytes(const WaveLayout& layout) {
    std::string bytes = layout.riffId;
    put32(bytes, 36 + static_cast<std::int32_t>(layout.samples.size()));
    bytes += layout.waveId + layout.formatId;
    put32(bytes, layout.formatLength);
    put16(bytes, layout.formatTag);
    put16(bytes, layout.channels);
    put32(bytes, layout.sampleRate);
    put32(bytes, layout.byteRate);
    put16(bytes, static_cast<std::int16_t>(layout.channels * layout.bitsPerSample / 8));
    put16(bytes, layout.bitsPerSample);
    // A length of 18 adds two filler bytes; 14 or a negative length adds none, and the 16 bytes of
    // fields above stand whatever the length says.
    for (int extra = 16; extra < layout.formatLength; ++extra) bytes += '\x7f';
    if (layout.factChunk) {
        bytes += "fact";
        put32(bytes, 4);
        put32(bytes, static_cast<std::int32_t>(layout.samples.size()));
    }
    bytes += layout.extraChunk;
    bytes += layout.dataId;
    if (layout.stopAfterDataId) return bytes;
    put32(bytes, static_cast<std::int32_t>(layout.samples.size()));
    return bytes + layout.samples;
}

std::string samplesOfLength(std::size_t count) {
    std::string samples;
    // The values run 3, 10, 17 and repeat only after 256 bytes, so lost or reordered data shows up
    // in a comparison.
    for (std::size_t i = 0; i < count; ++i) samples += static_cast<char>((i * 7 + 3) & 0xFF);
    return samples;
}

}  // namespace testing_support
