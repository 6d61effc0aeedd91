#include "sound/wave_playback.h"

#include <algorithm>
#include <memory>

#include "platform/seams/files.h"
#include "platform/seams/program_end.h"
#include "sound/dma_block.h"
#include "sound/sound_card.h"
#include "sound/wave_header.h"

namespace sound {
namespace {

constexpr int dspSpeakerOn = 0xD1, dspSpeakerOff = 0xD3;
constexpr std::uint16_t interruptControllerCommandPort = 0x20;
constexpr std::uint8_t nonSpecificEndOfInterrupt = 0x20;
constexpr int soundFailureStatus = 1;

[[noreturn]] void endWithMessage(const std::string& message) {
    cardWaits().printLine(message);
    throw platform::ProgramEnd{soundFailureStatus, message};
}

void checkCardSettings() {
    std::int16_t basePort = readBlasterSettings();
    soundCardConfig().basePort = basePort;
    if (basePort == -2) endWithMessage("Bad DMA Channel specified!");
    if (basePort == -1) endWithMessage("No Port Base Address Given!");
    if (basePort == 0) endWithMessage("No BLASTER Environment Variable Set!");
    if (!resetDsp()) endWithMessage("SoundBlaster Card Would Not Reset!");
}

// A file whose folder is missing cannot even be looked for: that is a
// failure of the platform, which ends the program while no other route is
// in force. A file that is simply absent is a bad wave file.
void checkFolderOf(const std::string& path) {
    std::string folder = platform::folderOf(path);
    if (folder.empty() || platform::files().exists(folder)) return;
    if (cardWaits().noFailureRoute())
        throw platform::ProgramEnd{soundFailureStatus, "chortleon: cannot open " + path + ": the folder " + folder + " is missing"};
    endWithMessage("Bad Wave File Format");
}

// Streams the sample bytes block by block; false once the card stops
// answering, and the rest of the sound is given up so the game goes on. The
// sound ends where the file does, whatever its header claims: zero bytes in
// place of missing ones would be loud clicks (zero is the lowest level of an
// 8-bit sample), and a length field of gigabytes would play them for days.
bool streamSamples(platform::InputFile& file, const WaveInfo& info) {
    std::int32_t bytesToPlay = info.dataLength;
    std::int16_t blockNumber = 0;
    while (bytesToPlay > 0) {
        ++blockNumber;
        std::int32_t length = bytesToPlay > waveBlockLimit ? waveBlockLimit : bytesToPlay;
        bytesToPlay -= length;
        platform::RealModeBlock block = cardMemory().allocate(static_cast<std::uint32_t>(length));
        if (block.size == 0) return false;
        std::size_t inFile =
            file.readZeroFilled(reinterpret_cast<char*>(cardMemory().bytesOf(block)), static_cast<std::size_t>(length));
        bool played = inFile == 0 || playDmaBlock(block, static_cast<std::int16_t>(inFile), info.sampleRate,
                                                  info.byteRate, info.channels, blockNumber);
        cardMemory().release(block);
        if (!played) return false;
        if (inFile < static_cast<std::size_t>(length)) break;
    }
    return true;
}

}  // namespace

void playWaveOnCard(const std::string& waveFile) {
    checkCardSettings();
    std::string path = platform::hostPath(waveFile);
    checkFolderOf(path);
    WaveInfo info = readWaveHeader(path);
    if (!info.accepted) endWithMessage("Bad Wave File Format");
    if (!writeDsp(dspSpeakerOn)) return;
    std::unique_ptr<platform::InputFile> file = platform::files().openForReading(path);
    if (!file || !file->seek(info.dataStart)) return;
    streamSamples(*file, info);
    cardBus().out(interruptControllerCommandPort, nonSpecificEndOfInterrupt);
    file.reset();
    writeDsp(dspSpeakerOff);
}

}  // namespace sound
