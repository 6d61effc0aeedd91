#pragma once
// A card on a bus that records every port access and answers as a Sound
// Blaster at 0x220 on DMA channel 1 would, or not at all.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/pc/conventional_memory.h"
#include "platform/seams/port_io.h"

namespace testing_support {

struct PortAccess {
    bool isWrite;
    std::uint16_t port;
    std::uint8_t value;
    bool operator==(const PortAccess&) const = default;
};

std::string describe(const PortAccess& access);

class RecordingBus : public platform::PortIo {
public:
    std::uint8_t in(std::uint16_t port) override;
    void out(std::uint16_t port, std::uint8_t value) override;

    // Only the writes, in order.
    std::vector<PortAccess> writes() const;
    // The bytes written to the DSP's command port.
    std::vector<std::uint8_t> dspBytes() const;

    std::vector<PortAccess> accesses;
    // With memory given, the bytes of every transfer started on channel 1.
    platform::ConventionalMemory* memory = nullptr;
    std::vector<std::string> transfers;
    bool answersReset = true;
    std::uint8_t resetAnswer = 0xAA;
    bool finishesTransfers = true;
    int statusReadsBeforeTerminalCount = 3;

private:
    void noteTransferStart();

    bool resetDone_ = false;
    int statusReads_ = 0;
    std::uint32_t address_ = 0, page_ = 0, count_ = 0;
    int addressWrites_ = 0, countWrites_ = 0;
    std::vector<std::uint8_t> dspCommand_;
};

}  // namespace testing_support
