/*
 * Walks a wave file's header once from the front, taking fields in file order, and checks the
 * identifiers and sample width only at the end. Every read goes through HeaderReader, whose
 * running count becomes the offset of the first sample, so no field may be skipped without reading
 * it.
 */
#include "sound/wave_header.h"

#include <memory>

#include "base/letter_case.h"

namespace sound {
namespace {

constexpr int formatFieldsLength = 16;
constexpr int acceptedBitsPerSample = 8;

// Fixed-width little-endian reads that count the bytes really in the file.
struct HeaderReader {
    // May be null when the file did not open: reads then leave their zeroed buffers alone, no
    // identifier matches and the header is refused.
    platform::InputFile* file;
    int bytesRead = 0;

    std::string id() {
        char bytes[4] = {};
        read(bytes, 4);
        return base::upperCased(std::string(bytes, 4));
    }
    std::int32_t number32() {
        unsigned char bytes[4] = {};
        read(reinterpret_cast<char*>(bytes), 4);
        return static_cast<std::int32_t>(bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24);
    }
    std::int16_t number16() {
        unsigned char bytes[2] = {};
        read(reinterpret_cast<char*>(bytes), 2);
        return static_cast<std::int16_t>(bytes[0] | bytes[1] << 8);
    }
    void read(char* buffer, std::size_t count) {
        if (file) bytesRead += static_cast<int>(file->readZeroFilled(buffer, count));
    }
};

}  // namespace

WaveInfo readWaveHeader(platform::Files& files, const std::string& hostFileName) {
    std::unique_ptr<platform::InputFile> file = files.openForReading(hostFileName);
    HeaderReader reader{file.get()};
    WaveInfo info;
    std::string riff = reader.id();
    reader.number32();
    std::string wave = reader.id();
    std::string format = reader.id();
    std::int32_t formatLength = reader.number32();
    reader.number16();
    info.channels = reader.number16();
    info.sampleRate = reader.number32();
    info.byteRate = reader.number32();
    reader.number16();
    std::int16_t bitsPerSample = reader.number16();
    // The low 16 bits of L - 16, worked out without overflow whatever L holds.
    auto extraBytes = static_cast<std::int16_t>(static_cast<std::uint32_t>(formatLength) - formatFieldsLength);
    // A format length of 18 leaves 2 bytes to skip; zero or a negative count skips none.
    for (int skipped = 0; skipped < extraBytes; ++skipped) {
        char ignored;
        reader.read(&ignored, 1);
    }
    std::string dataId = reader.id();
    if (dataId == "FACT") {
        reader.number32();
        reader.number32();
        dataId = reader.id();
    }
    info.dataLength = reader.number32();
    // With a 16-byte format and no fact chunk this is 44; a fact chunk adds 12.
    info.dataStart = reader.bytesRead;
    info.accepted = riff == "RIFF" && wave == "WAVE" && dataId == "DATA" && format == "FMT " &&
                    bitsPerSample == acceptedBitsPerSample;
    return info;
}

}  // namespace sound
