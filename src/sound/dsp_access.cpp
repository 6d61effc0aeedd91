/*
 * Resets the DSP and hands it bytes by polling its status ports through the shared bus, pausing
 * between polls, so that a silent card ends in false at a time limit instead of an endless loop.
 */
#include "sound/dsp_access.h"

namespace sound {
namespace {

constexpr std::uint8_t busyBit = 0x80, dataWaitingBit = 0x80, resetAnswer = 0xAA;
constexpr float resetSettleSeconds = 0.1f, resetAnswerLimitSeconds = 1.0f, writeLimitSeconds = 0.5f;

}  // namespace

bool DspAccess::reset() {
    bus_.out(port(resetPortOffset), 1);
    waits_.waitSeconds(resetSettleSeconds);
    bus_.out(port(resetPortOffset), 0);
    float start = waits_.now();
    bool timedOut = false;
    for (;;) {
        if (waits_.secondsSince(start) > resetAnswerLimitSeconds) timedOut = true;
        bool answered = (bus_.in(port(readStatusOffset)) & dataWaitingBit) != 0;
        if (answered || timedOut) break;
        waits_.pauseBriefly();
    }
    // timedOut is set before the status is read, so an answer first seen past the limit still
    // fails.
    if (timedOut) return false;
    return bus_.in(port(readDataOffset)) == resetAnswer;
}

bool DspAccess::write(int value) {
    float start = waits_.now();
    while (bus_.in(port(writeStatusOffset)) & busyBit) {
        if (waits_.secondsSince(start) > writeLimitSeconds) return false;
        waits_.pauseBriefly();
    }
    bus_.out(port(writeStatusOffset), static_cast<std::uint8_t>(value & 0xFF));
    return true;
}

}  // namespace sound
