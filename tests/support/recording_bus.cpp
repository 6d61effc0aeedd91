/*
 * Logs every read and write in order, while the writes also drive a small model of the card: its
 * reset, the DMA address, count and page, and the DSP command bytes gathered so far. When a
 * playback command is complete, the bytes the DMA registers point at are copied out of the given
 * memory. Reads answer from that same state.
 */
#include "support/recording_bus.h"

#include <cstdio>

namespace testing_support {

std::string describe(const PortAccess& access) {
    char text[48];
    std::snprintf(text, sizeof text, access.isWrite ? "out 0x%03X <- 0x%02X" : "in 0x%03X", access.port, access.value);
    return text;
}

std::uint8_t RecordingBus::in(std::uint16_t port) {
    accesses.push_back({false, port, 0});
    switch (port) {
        // The reset is done only once 0 is written to 0x226; while another value stands there, bit
        // 7 stays clear.
        case 0x22E: return resetDone_ && answersReset ? 0x80 : 0x00;
        case 0x22A: return resetDone_ ? resetAnswer : 0xFF;
        case 0x22C: return 0x00;
        case 0xD0: return 0x00;  // the second controller: no card transfers there
        case 0x08:
            ++statusReads_;
            // With 3 set, three status reads after a start give 0x00 and the fourth gives 0x02.
            return finishesTransfers && statusReads_ > statusReadsBeforeTerminalCount ? 0x02 : 0x00;
        default: return 0xFF;
    }
}

void RecordingBus::out(std::uint16_t port, std::uint8_t value) {
    accesses.push_back({true, port, value});
    switch (port) {
        case 0x226: resetDone_ = value == 0; break;
        case 0x0C: addressWrites_ = countWrites_ = 0; break;
        // Low byte first, then high: 0x34 and 0x12 make 0x1234. The write to 0x0C starts both
        // pairs afresh.
        case 0x02: address_ = addressWrites_++ == 0 ? value : (address_ | value << 8); break;
        case 0x03: count_ = countWrites_++ == 0 ? value : (count_ | value << 8); break;
        case 0x83: page_ = value; break;
        case 0x22C:
            dspCommand_.push_back(value);
            if (dspCommand_.size() == 3 && dspCommand_[0] == 0x14) noteTransferStart();
            if (dspCommand_.size() == 4 && dspCommand_[0] == 0x48) noteTransferStart();
            if (dspCommand_[0] != 0x14 && dspCommand_[0] != 0x48 && dspCommand_.size() == (dspCommand_[0] == 0x40 ? 2u : 1u))
                dspCommand_.clear();
            break;
        default: break;
    }
}

void RecordingBus::noteTransferStart() {
    dspCommand_.clear();
    statusReads_ = 0;
    if (!memory) return;
    const std::uint8_t* bytes = memory->bytesAt(page_ << 16 | address_);
    // The count register holds one less than the bytes to move, so 0 records one byte.
    transfers.emplace_back(reinterpret_cast<const char*>(bytes), count_ + 1);
}

std::vector<PortAccess> RecordingBus::writes() const {
    std::vector<PortAccess> result;
    for (const PortAccess& access : accesses)
        if (access.isWrite) result.push_back(access);
    return result;
}

std::vector<std::uint8_t> RecordingBus::dspBytes() const {
    std::vector<std::uint8_t> bytes;
    for (const PortAccess& access : accesses)
        if (access.isWrite && access.port == 0x22C) bytes.push_back(access.value);
    return bytes;
}

}  // namespace testing_support
