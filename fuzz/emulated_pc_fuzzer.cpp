// The emulated PC fed any run of port reads, port writes, DMA set-ups, DSP
// commands, memory contents and passing time, on a virtual clock with an
// output that only counts what it is given, so nothing sleeps. Beyond not
// crashing and not hanging, the card never hands the host more sound than
// the time that has passed can hold.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/pc/conventional_memory.h"
#include "platform/pc/emulated_pc.h"
#include "platform/pc/sound_blaster_jumpers.h"
#include "support/virtual_clock.h"
#include "sound/dma_block.h"
#include "support/fuzz_check.h"

namespace {

class CountingAudioOutput : public platform::AudioOutput {
public:
    void queueSamples(const std::uint8_t*, std::size_t count, int rate) override {
        FUZZ_CHECK(rate > 0);
        FUZZ_CHECK(count <= largestBlock);
        queuedSeconds += static_cast<double>(count) / rate;
    }
    double feedAheadSeconds() const override { return platform::hostFeedAheadSeconds; }
    // Each DSP reset lets the card start afresh while the host still plays
    // what it was given before.
    void warmUp() override { ++resets; }

    static constexpr std::size_t largestBlock = 65536;
    double queuedSeconds = 0;
    int resets = 0;
};

constexpr std::uint16_t card = platform::soundBlasterBasePort;
// The ports the chips decode, and a few around them that nothing decodes.
const std::vector<std::uint16_t> chipPorts = [] {
    std::vector<std::uint16_t> ports;
    for (std::uint16_t port = 0x00; port <= 0x0F; ++port) ports.push_back(port);
    for (std::uint16_t port = 0x80; port <= 0x8F; ++port) ports.push_back(port);
    for (std::uint16_t port = 0xC0; port <= 0xDF; ++port) ports.push_back(port);
    for (std::uint16_t port = card; port <= card + 0x0F; ++port) ports.push_back(port);
    ports.push_back(0x20);
    ports.push_back(0x21);
    return ports;
}();

constexpr int dspWritePort = card + 0xC, dspResetPort = card + 0x6, dspReadStatusPort = card + 0xE;
constexpr double secondsPerPauseStep = 0.002;
constexpr int longestPoll = 64, longestDspWrite = 3;
constexpr std::size_t longestMemoryFill = 64;

// The input read front to back; past its end every byte reads as 0.
struct InputBytes {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t position = 0;

    bool empty() const { return position >= size; }
    std::uint8_t byte() { return empty() ? 0 : data[position++]; }
    std::uint16_t word() {
        std::uint8_t low = byte();
        return static_cast<std::uint16_t>(low | byte() << 8);
    }
};

// Each step begins with a byte whose low three bits say what it does.
enum class Step { Write, Read, DmaSetUp, DspCommand, DspReset, FillMemory, Pause, PollStatus };

// A byte below 0x80 picks one of the chips' ports; any other is followed by
// a whole port number.
std::uint16_t pickPort(InputBytes& input) {
    std::uint8_t pick = input.byte();
    return pick < 0x80 ? chipPorts[pick % chipPorts.size()] : input.word();
}

// A channel programmed as a driver does it: masked, flip-flop cleared, mode,
// address, page and count, then unmasked when the last byte's low bit says so.
void setUpDma(platform::EmulatedPc& pc, InputBytes& input) {
    int channel = input.byte() % 8;
    const sound::DmaChannelPorts& ports = sound::dmaChannelPorts(channel);
    auto inController = static_cast<std::uint8_t>(channel % 4);
    std::uint8_t mode = input.byte();
    std::uint16_t address = input.word();
    std::uint8_t page = input.byte();
    std::uint16_t count = input.word();
    pc.out(ports.mask, static_cast<std::uint8_t>(inController | 0x04));
    pc.out(ports.flipFlopClear, 0);
    pc.out(ports.mode, mode);
    pc.out(ports.address, static_cast<std::uint8_t>(address & 0xFF));
    pc.out(ports.address, static_cast<std::uint8_t>(address >> 8));
    pc.out(ports.page, page);
    pc.out(ports.count, static_cast<std::uint8_t>(count & 0xFF));
    pc.out(ports.count, static_cast<std::uint8_t>(count >> 8));
    if (input.byte() & 1) pc.out(ports.mask, inController);
}

void fillMemory(platform::EmulatedPc& pc, InputBytes& input) {
    std::uint16_t low = input.word();
    std::uint32_t address = (low | static_cast<std::uint32_t>(input.byte()) << 16) % platform::ConventionalMemory::totalBytes;
    std::size_t length = input.byte() % (longestMemoryFill + 1);
    for (std::size_t index = 0; index < length && address + index < platform::ConventionalMemory::totalBytes; ++index) {
        auto physical = static_cast<std::uint32_t>(address + index);
        platform::RealModeBlock byte{static_cast<std::uint16_t>(physical >> 4), static_cast<std::uint16_t>(physical & 0xF), 1};
        *pc.memory().bytesOf(byte) = input.byte();
    }
}

void pollStatus(platform::EmulatedPc& pc, InputBytes& input) {
    std::uint8_t pick = input.byte();
    std::uint16_t port = pick & 0x80 ? dspReadStatusPort : sound::dmaChannelPorts(pick % 8).status;
    for (int reads = 1 + input.byte() % longestPoll; reads > 0; --reads) pc.in(port);
}

void runStep(platform::EmulatedPc& pc, testing_support::VirtualClock& clock, InputBytes& input) {
    switch (static_cast<Step>(input.byte() % 8)) {
    case Step::Write: {
        std::uint16_t port = pickPort(input);
        pc.out(port, input.byte());
        break;
    }
    case Step::Read: pc.in(pickPort(input)); break;
    case Step::DmaSetUp: setUpDma(pc, input); break;
    case Step::DspCommand:
        for (int bytes = 1 + input.byte() % longestDspWrite; bytes > 0; --bytes) pc.out(dspWritePort, input.byte());
        break;
    case Step::DspReset:
        pc.out(dspResetPort, 1);
        pc.out(dspResetPort, 0);
        break;
    case Step::FillMemory: fillMemory(pc, input); break;
    case Step::Pause: clock.advance(input.byte() * secondsPerPauseStep); break;
    case Step::PollStatus: pollStatus(pc, input); break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    InputBytes input{data, size};
    testing_support::VirtualClock clock;
    CountingAudioOutput audio;
    platform::EmulatedPc pc(clock, audio);
    const double start = clock.steadySeconds();
    constexpr double slackSeconds = 0.001, rateRounding = 1.001;
    while (!input.empty()) {
        runStep(pc, clock, input);
        double heldAtMost = (clock.steadySeconds() - start) + platform::hostFeedAheadSeconds * (audio.resets + 1);
        FUZZ_CHECK(audio.queuedSeconds <= heldAtMost * rateRounding + slackSeconds);
    }
    return 0;
}
