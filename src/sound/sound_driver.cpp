#include "sound/sound_driver.h"

#include <memory>

namespace sound {
namespace {

constexpr int dspSpeakerOn = 0xD1, dspSpeakerOff = 0xD3;
constexpr std::uint16_t interruptControllerCommandPort = 0x20;
constexpr std::uint8_t nonSpecificEndOfInterrupt = 0x20;

PlayOutcome outcomeOf(CardProblem problem) {
    PlayOutcome outcome;
    outcome.problem = problem;
    return outcome;
}

}  // namespace

SoundDriver::SoundDriver(const SoundDriverSeams& seams, const std::string& blaster)
    : seams_(seams),
      settings_(readBlasterSettings(blaster)),
      waits_(seams.clock, seams.keyboard),
      dsp_(seams.bus, waits_, settings_.basePort),
      blocks_(dsp_, waits_, settings_.dmaChannel.value_or(0)) {}

PlayOutcome SoundDriver::play(const std::string& waveFile) {
    if (settings_.problem != CardProblem::None) return outcomeOf(settings_.problem);
    if (!dsp_.reset()) return outcomeOf(CardProblem::CardWouldNotReset);
    std::string path = platform::hostPath(waveFile);
    // A file whose folder is missing cannot even be looked for; a file that
    // is simply absent is a bad wave file.
    std::string folder = platform::folderOf(path);
    if (!folder.empty() && !seams_.files.exists(folder)) {
        PlayOutcome missing = outcomeOf(CardProblem::WaveFolderMissing);
        missing.path = path;
        missing.folder = folder;
        return missing;
    }
    WaveInfo info = readWaveHeader(seams_.files, path);
    if (!info.accepted) return outcomeOf(CardProblem::BadWaveFile);
    if (!dsp_.write(dspSpeakerOn)) return {};
    std::unique_ptr<platform::InputFile> file = seams_.files.openForReading(path);
    if (!file || !file->seek(info.dataStart)) return {};
    streamSamples(*file, info);
    seams_.bus.out(interruptControllerCommandPort, nonSpecificEndOfInterrupt);
    file.reset();
    dsp_.write(dspSpeakerOff);
    return {};
}

// Streams the sample bytes block by block; false once the card stops
// answering, and the rest of the sound is given up so the game goes on. The
// sound ends where the file does, whatever its header claims: zero bytes in
// place of missing ones would be loud clicks (zero is the lowest level of an
// 8-bit sample), and a length field of gigabytes would play them for days.
bool SoundDriver::streamSamples(platform::InputFile& file, const WaveInfo& info) {
    platform::DmaMemory& memory = seams_.memory;
    std::int32_t bytesToPlay = info.dataLength;
    std::int16_t blockNumber = 0;
    while (bytesToPlay > 0) {
        ++blockNumber;
        std::int32_t length = bytesToPlay > waveBlockLimit ? waveBlockLimit : bytesToPlay;
        bytesToPlay -= length;
        platform::RealModeBlock block = memory.allocate(static_cast<std::uint32_t>(length));
        if (block.size == 0) return false;
        std::size_t inFile =
            file.readZeroFilled(reinterpret_cast<char*>(memory.bytesOf(block)), static_cast<std::size_t>(length));
        bool played = inFile == 0 || blocks_.play(block, static_cast<std::int16_t>(inFile), info.sampleRate,
                                                  info.byteRate, info.channels, blockNumber);
        memory.release(block);
        if (!played) return false;
        if (inFile < static_cast<std::size_t>(length)) break;
    }
    return true;
}

}  // namespace sound
