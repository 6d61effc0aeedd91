/*
 * Builds a WAV file in memory: a 44-byte header, then a square wave at one byte a sample, with
 * each number that put32 writes going out lowest byte first.
 */
#include "long_greeting.h"

#include <cstdint>

namespace bench {
namespace {

constexpr int sampleRate = 11025;

void put32(std::string& bytes, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>((value >> shift) & 0xFF);
}

}  // namespace

std::string longGreeting(double seconds) {
    auto samples = static_cast<std::uint32_t>(seconds * sampleRate);
    std::string bytes = "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36, plus the samples.
    put32(bytes, 36 + samples);
    bytes += "WAVEfmt ";
    put32(bytes, 16);
    // The length 4 is given because the literal holds zero bytes, which would end a plain C
    // string.
    bytes += std::string("\1\0\1\0", 4);  // PCM, one channel
    put32(bytes, sampleRate);
    put32(bytes, sampleRate);              // bytes a second
    bytes += std::string("\1\0\x08\0", 4);  // one byte a sample, 8 bits
    bytes += "data";
    put32(bytes, samples);
    // A cycle is 25 samples, so 11025 / 25 = 441 Hz; both levels lie 32 from the middle value 128.
    for (std::uint32_t i = 0; i < samples; ++i) bytes += static_cast<char>(i % 25 < 12 ? 0x60 : 0xA0);
    return bytes;
}

}  // namespace bench
