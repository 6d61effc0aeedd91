#pragma once
// What a DOS sound driver does with the card, port by port: reset the DSP,
// turn the speaker on, and play 8-bit samples as single-cycle DMA blocks on
// channel 1 through one buffer in conventional memory, waiting for each
// block's terminal count by polling the DMA status register.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <span>

#include "platform/seams/dma_memory.h"
#include "platform/seams/port_io.h"

namespace platform {

class SingleCycleDriver {
public:
    long pollLimit = 10'000'000;

    SingleCycleDriver(PortIo& ports, DmaMemory& memory, std::uint16_t base = 0x220)
        : ports_(ports), memory_(memory), base_(base) {}

    // False when no DSP answers the reset.
    bool resetDsp() {
        ports_.out(base_ + 0x6, 1);
        ports_.out(base_ + 0x6, 0);
        for (int poll = 0; poll < 1000; ++poll)
            if (ports_.in(base_ + 0xE) & 0x80) return ports_.in(base_ + 0xA) == 0xAA;
        return false;
    }

    void writeDsp(std::uint8_t value) {
        for (int poll = 0; poll < 1000 && (ports_.in(base_ + 0xC) & 0x80); ++poll) {
        }
        ports_.out(base_ + 0xC, value);
    }

    // Programs channel 1 for one single-cycle read of `bytes` from the block.
    void setUpChannel1(const RealModeBlock& block, std::uint32_t bytes) {
        std::uint32_t physical = block.physicalAddress();
        std::uint32_t count = bytes - 1;
        ports_.out(0x0A, 0x05);  // mask channel 1
        ports_.out(0x0C, 0x00);  // clear the flip-flop
        ports_.out(0x0B, 0x49);  // single mode, increment, read from memory, channel 1
        ports_.out(0x02, physical & 0xFF);
        ports_.out(0x02, (physical >> 8) & 0xFF);
        ports_.out(0x83, (physical >> 16) & 0xFF);
        ports_.out(0x03, count & 0xFF);
        ports_.out(0x03, (count >> 8) & 0xFF);
        ports_.out(0x0A, 0x01);  // unmask channel 1
    }

    void startSingleCycle(std::uint32_t bytes) {
        writeDsp(0x14);
        writeDsp((bytes - 1) & 0xFF);
        writeDsp(((bytes - 1) >> 8) & 0xFF);
    }

    // One read of the DMA status register, its value dropped: on the 8237
    // it clears the terminal-count bits, so that the wait that follows sees
    // only the block just started.
    void clearTerminalCounts() { ports_.in(0x08); }

    // Polls until channel 1 reaches terminal count, then acknowledges the
    // DSP's interrupt. False if it never came.
    bool awaitBlockEnd() {
        for (long poll = 0; poll < pollLimit; ++poll) {
            ++polls;
            if (ports_.in(0x08) & 0x02) {
                ports_.in(base_ + 0xE);
                return true;
            }
        }
        return false;
    }

    // Plays all the samples, blockBytes at a time; onBlockEnd(index) runs
    // right after each block's terminal count. False if a block never ended.
    bool play(std::span<const std::uint8_t> samples, std::uint8_t timeConstant, std::size_t blockBytes,
              const std::function<void(std::size_t)>& onBlockEnd = {}) {
        RealModeBlock buffer = memory_.allocate(static_cast<std::uint32_t>(blockBytes));
        if (buffer.size == 0) return false;
        bool completed = true;
        for (std::size_t start = 0, index = 0; start < samples.size() && completed; start += blockBytes, ++index) {
            std::size_t bytes = std::min(blockBytes, samples.size() - start);
            std::copy_n(samples.begin() + static_cast<std::ptrdiff_t>(start), bytes, memory_.bytesOf(buffer));
            setUpChannel1(buffer, static_cast<std::uint32_t>(bytes));
            if (index == 0) {
                writeDsp(0x40);
                writeDsp(timeConstant);
            }
            startSingleCycle(static_cast<std::uint32_t>(bytes));
            clearTerminalCounts();
            completed = awaitBlockEnd();
            if (completed && onBlockEnd) onBlockEnd(index);
        }
        memory_.release(buffer);
        return completed;
    }

    long polls = 0;

private:
    PortIo& ports_;
    DmaMemory& memory_;
    std::uint16_t base_;
};

}  // namespace platform
