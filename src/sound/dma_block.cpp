#include "sound/dma_block.h"

#include <array>
#include <cmath>

namespace sound {
namespace {

constexpr std::array<DmaChannelPorts, 8> channelTable = {{
    {0x87, 0x00, 0x01, 0x0A, 0x0B, 0x0C, 0x08, 0x01},
    {0x83, 0x02, 0x03, 0x0A, 0x0B, 0x0C, 0x08, 0x02},
    {0x81, 0x04, 0x05, 0x0A, 0x0B, 0x0C, 0x08, 0x04},
    {0x82, 0x06, 0x07, 0x0A, 0x0B, 0x0C, 0x08, 0x08},
    {0x8F, 0xC0, 0xC2, 0xD4, 0xD6, 0xD8, 0xD0, 0x01},
    {0x8B, 0xC4, 0xC6, 0xD4, 0xD6, 0xD8, 0xD0, 0x02},
    {0x89, 0xC8, 0xCA, 0xD4, 0xD6, 0xD8, 0xD0, 0x04},
    {0x8A, 0xCC, 0xCE, 0xD4, 0xD6, 0xD8, 0xD0, 0x08},
}};

constexpr std::uint8_t maskChannelBit = 0x04;
constexpr std::uint8_t singleReadTransferMode = 0x48;  // single, address up, no auto-init, memory to card
constexpr int firstWordChannel = 4;
constexpr std::int32_t highSpeedByteRate = 22000;
constexpr std::int32_t slowestProductWithATimeConstant = 31;

constexpr std::uint8_t dspSetTimeConstant = 0x40, dspSingleCycleOutput = 0x14, dspSetBlockSize = 0x48,
                       dspHighSpeedOutput = 0x91;
constexpr std::uint8_t mixerReset = 0x00, mixerMasterVolume = 0x22, mixerOutputControl = 0x0E;
constexpr std::uint8_t fullVolume = 0xFF, stereoWithoutFilter = 0x22;
constexpr float terminalCountGraceSeconds = 1.0f;
// A host device that plays faster than the card's clock (SDL's dummy and disk
// drivers run about 5% fast) has the card hand over sound sooner, and so
// reach terminal count sooner: the wait's one sleep ends this share of the
// block early and the rest is polled.
constexpr float fastDeviceShareOfBlock = 0.1f;

// How long the block takes at the rate its time constant sets.
float blockSeconds(std::int16_t length, std::uint8_t constant) {
    float bytesPerSecond = 1000000.0f / static_cast<float>(256 - constant);
    return static_cast<float>(length) / bytesPerSecond;
}

}  // namespace

void DmaBlockPlayer::writeMixer(std::uint8_t reg, std::uint8_t value) {
    dsp_.bus().out(dsp_.port(mixerIndexOffset), reg);
    dsp_.bus().out(dsp_.port(mixerDataOffset), value);
}

// The first controller counts bytes; the second, for channels 4-7, takes
// the channel's number within it and counts 16-bit words.
void DmaBlockPlayer::programController(const DmaChannelPorts& ports, std::uint32_t address, std::uint16_t count) {
    platform::PortIo& bus = dsp_.bus();
    bool words = channel_ >= firstWordChannel;
    auto channelInController = static_cast<std::uint8_t>(channel_ % 4);
    std::uint32_t controllerAddress = words ? address >> 1 : address;
    std::uint16_t controllerCount = words ? static_cast<std::uint16_t>(count / 2) : count;
    bus.out(ports.mask, static_cast<std::uint8_t>(channelInController + maskChannelBit));
    bus.out(ports.flipFlopClear, 0);
    bus.out(ports.mode, static_cast<std::uint8_t>(singleReadTransferMode + channelInController));
    bus.out(ports.address, static_cast<std::uint8_t>(controllerAddress & 0xFF));
    bus.out(ports.address, static_cast<std::uint8_t>((controllerAddress >> 8) & 0xFF));
    bus.out(ports.page, static_cast<std::uint8_t>((address >> 16) & 0xFF));
    bus.out(ports.count, static_cast<std::uint8_t>(controllerCount & 0xFF));
    bus.out(ports.count, static_cast<std::uint8_t>(controllerCount >> 8));
    bus.out(ports.mask, channelInController);
}

bool DmaBlockPlayer::setUpSound(std::int16_t channels, std::int32_t sampleRate) {
    if (!dsp_.write(dspSetTimeConstant) || !dsp_.write(timeConstant(channels, sampleRate))) return false;
    writeMixer(mixerReset, 0x00);
    writeMixer(mixerMasterVolume, fullVolume);
    if (channels == 2) writeMixer(mixerOutputControl, stereoWithoutFilter);
    return true;
}

bool DmaBlockPlayer::startOutput(std::int32_t byteRate, std::uint16_t count) {
    auto low = static_cast<std::uint8_t>(count & 0xFF), high = static_cast<std::uint8_t>(count >> 8);
    if (byteRate > highSpeedByteRate)
        return dsp_.write(dspSetBlockSize) && dsp_.write(low) && dsp_.write(high) && dsp_.write(dspHighSpeedOutput);
    return dsp_.write(dspSingleCycleOutput) && dsp_.write(low) && dsp_.write(high);
}

// The card reaches terminal count once the host holds the rest of the
// block's sound, the card's lead: until shortly before that there is nothing
// to look at, so the wait sleeps once to then and polls the rest. The limit
// is the block's time and a second more: a card that has not finished by
// then is not playing it.
bool DmaBlockPlayer::waitForTerminalCount(const DmaChannelPorts& ports, float playingSeconds) {
    platform::PortIo& bus = dsp_.bus();
    bus.in(ports.status);
    float start = waits_.now();
    float limitSeconds = playingSeconds + terminalCountGraceSeconds;
    waits_.sleepAbout((playingSeconds - bus.cardLeadSeconds()) * (1 - fastDeviceShareOfBlock));
    while ((bus.in(ports.status) & ports.statusBit) == 0) {
        if (waits_.secondsSince(start) > limitSeconds) return false;
        waits_.pauseBriefly();
    }
    return true;
}

const DmaChannelPorts& dmaChannelPorts(int channel) { return channelTable.at(channel); }

std::uint8_t timeConstant(std::int16_t channels, std::int32_t sampleRate) {
    std::int32_t product = static_cast<std::int32_t>(static_cast<std::int64_t>(channels) * sampleRate);
    // Below 31 samples a second no time constant fits: take the card's
    // slowest rate instead.
    if (product < slowestProductWithATimeConstant) return 0;
    double constant = std::nearbyint(256.0 - 1000000.0 / product);
    return static_cast<std::uint8_t>(static_cast<std::uint16_t>(static_cast<std::int16_t>(constant)) & 0xFF);
}

bool DmaBlockPlayer::play(const platform::RealModeBlock& block, std::int16_t length, std::int32_t sampleRate,
                          std::int32_t byteRate, std::int16_t channels, std::int16_t blockNumber) {
    const DmaChannelPorts& ports = dmaChannelPorts(channel_);
    auto count = static_cast<std::uint16_t>(length - 1);
    programController(ports, block.physicalAddress(), count);
    if (blockNumber == 1 && !setUpSound(channels, sampleRate)) return false;
    if (!startOutput(byteRate, count)) return false;
    if (!waitForTerminalCount(ports, blockSeconds(length, timeConstant(channels, sampleRate)))) return false;
    dsp_.bus().in(dsp_.port(readStatusOffset));
    return true;
}

}  // namespace sound
