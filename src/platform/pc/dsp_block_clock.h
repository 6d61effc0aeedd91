#pragma once
// The real-time schedule of the DSP's single-cycle DMA blocks. Byte i of a
// block is heard from start + i / rate; it is handed to the host once it is
// due within the output's feed-ahead, and the block is over when its last
// byte has been handed over. A block that begins before the previous one's
// sound has ended is scheduled right behind it, so blocks join without a gap.
#include <cstdint>
#include <limits>

namespace platform {

class DspBlockClock {
public:
    void start(double now, std::uint32_t byteCount, double bytesPerSecond);
    void stop();

    bool running() const { return running_; }
    // How many of the block's bytes should have been handed over by now.
    std::uint32_t bytesDue(double now, double feedAheadSeconds) const;
    // Returns true when that was the block's last byte.
    bool handedOver(std::uint32_t count);
    std::uint32_t handedOverSoFar() const { return handedOver_; }

    // Bytes that were due but the DMA did not deliver: the DSP waits for
    // them, and the rest of the block moves back by the time lost.
    void delay(std::uint32_t missingBytes);
    // The host device wants sound sooner than the schedule gives it.
    void bringForward(double seconds);

    double secondsUntilFinished(double now, double feedAheadSeconds) const;
    // Where the sound of the last block scheduled ends.
    double soundEnd() const { return start_ + byteCount_ / bytesPerSecond_; }

private:
    bool running_ = false;
    double start_ = -std::numeric_limits<double>::infinity();
    double bytesPerSecond_ = 1;
    std::uint32_t byteCount_ = 0;
    std::uint32_t handedOver_ = 0;
};

}  // namespace platform
