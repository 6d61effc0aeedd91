// The WAV header reader on any file: it reads only what the file holds, and
// what it accepts has its ids and 8-bit samples where the reader looks.
#include <cstddef>
#include <cstdint>
#include <string>

#include "sound/wave_header.h"
#include "support/fuzz_check.h"
#include "support/memory_files.h"

namespace {

fuzzing::MemoryFiles files;
constexpr const char* waveName = "sound.wav";
// Four ids and the fields up to the bits per sample come before the data length.
constexpr int shortestAcceptedHeader = 40;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    files.put(waveName, std::string(reinterpret_cast<const char*>(data), size));
    sound::WaveInfo info = sound::readWaveHeader(files, waveName);
    FUZZ_CHECK(info.dataStart >= 0);
    FUZZ_CHECK(static_cast<std::size_t>(info.dataStart) <= size);
    if (info.accepted) {
        FUZZ_CHECK(info.dataStart >= shortestAcceptedHeader);
        FUZZ_CHECK(data[34] == 8 && data[35] == 0);
    }
    return 0;
}
