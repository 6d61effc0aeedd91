#pragma once
// An emulated PC on a virtual clock whose sound goes to a recording output,
// with helpers that drive its ports as a DOS driver would.
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

#include "platform/pc/emulated_pc.h"
#include "support/virtual_clock.h"
#include "recording_audio_output.h"
#include "single_cycle_driver.h"

namespace platform {

inline double rateOfTimeConstant(std::uint8_t timeConstant) { return 1'000'000.0 / (256 - timeConstant); }

// Bytes that differ from their neighbours and from silence, so a lost,
// repeated or reordered byte shows.
inline std::vector<std::uint8_t> patternBytes(std::size_t count, unsigned seed = 1) {
    std::vector<std::uint8_t> bytes(count);
    for (std::size_t index = 0; index < count; ++index)
        bytes[index] = static_cast<std::uint8_t>((index * 37 + index / 256 + seed * 11) % 251);
    return bytes;
}

struct CardBench {
    testing_support::VirtualClock clock;
    RecordingAudioOutput output;
    EmulatedPc pc;
    SingleCycleDriver driver;
    RealModeBlock buffer;

    explicit CardBench(double feedAhead = 0.005)
        : output(clock, feedAhead), pc(clock, output), driver(pc, pc.memory()) {
        buffer = pc.memory().allocate(65536);
        driver.pollLimit = 200'000;
    }

    // Puts the bytes in the DMA buffer and sets channel 1 up to read them.
    void load(const std::vector<std::uint8_t>& bytes) {
        std::copy(bytes.begin(), bytes.end(), pc.memory().bytesOf(buffer));
        driver.setUpChannel1(buffer, static_cast<std::uint32_t>(bytes.size()));
    }

    void dsp(std::initializer_list<std::uint8_t> bytes) {
        for (std::uint8_t byte : bytes) driver.writeDsp(byte);
    }

    void mixer(std::uint8_t index, std::uint8_t value) {
        pc.out(0x224, index);
        pc.out(0x225, value);
    }

    // The moment channel 1's terminal count was first seen by polling its
    // status register; none if it never came.
    std::optional<double> pollForTerminalCount() {
        if (!driver.awaitBlockEnd()) return std::nullopt;
        return clock.steadySeconds();
    }
};

}  // namespace platform
