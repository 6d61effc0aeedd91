#include "platform/pc/dsp_block_clock.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Keeps a byte that is due exactly now from rounding down to the next step.
constexpr double roundingSlackBytes = 1e-6;

}  // namespace

void DspBlockClock::start(double now, std::uint32_t byteCount, double bytesPerSecond) {
    // A block started while another plays takes over where that one's handed
    // over sound ends, as the DSP reloads its count and carries on.
    double followOn = running_ ? start_ + handedOver_ / bytesPerSecond_ : soundEnd();
    start_ = std::max(now, followOn);
    bytesPerSecond_ = bytesPerSecond;
    byteCount_ = byteCount;
    handedOver_ = 0;
    running_ = byteCount > 0;
}

void DspBlockClock::stop() {
    running_ = false;
    start_ = -std::numeric_limits<double>::infinity();
    byteCount_ = 0;
    handedOver_ = 0;
}

std::uint32_t DspBlockClock::bytesDue(double now, double feedAheadSeconds) const {
    if (!running_) return handedOver_;
    double due = std::floor((now + feedAheadSeconds - start_) * bytesPerSecond_ + roundingSlackBytes);
    return static_cast<std::uint32_t>(std::clamp(due, 0.0, static_cast<double>(byteCount_)));
}

bool DspBlockClock::handedOver(std::uint32_t count) {
    handedOver_ = std::min(byteCount_, handedOver_ + count);
    if (running_ && handedOver_ == byteCount_) {
        running_ = false;
        return true;
    }
    return false;
}

void DspBlockClock::delay(std::uint32_t missingBytes) { start_ += missingBytes / bytesPerSecond_; }

void DspBlockClock::bringForward(double seconds) { start_ -= seconds; }

double DspBlockClock::secondsUntilFinished(double now, double feedAheadSeconds) const {
    if (!running_) return 0;
    return std::max(0.0, soundEnd() - feedAheadSeconds - now);
}

}  // namespace platform
