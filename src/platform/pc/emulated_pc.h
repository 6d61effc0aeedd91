#pragma once
// The PC/AT hardware the game's sound driver talks to: the I/O bus with its
// two DMA controllers and their page registers, the interrupt controller and
// a Sound Blaster Pro at its factory settings, and the first megabyte of
// memory that the DMA reads. Every port access first lets the card hand the
// host the sound that is due, and so does the host's audio device whenever
// it wants more: the chips are shared between the driver's thread and the
// device's, one at a time. The chips themselves are the PC's own business:
// from outside it is a bus of ports and a memory for DMA.
#include <cstdint>
#include <memory>
#include <vector>

#include "base/lateness_allowance.h"
#include "platform/pc/bus_access.h"
#include "platform/pc/interrupt_lines.h"
#include "platform/seams/audio_output.h"
#include "platform/seams/clock.h"
#include "platform/seams/dma_memory.h"
#include "platform/seams/port_io.h"

namespace platform {

class EmulatedPc : public PortIo, private SoundSource {
public:
    EmulatedPc(Clock& clock, AudioOutput& audio);
    ~EmulatedPc() override;
    EmulatedPc(const EmulatedPc&) = delete;
    EmulatedPc& operator=(const EmulatedPc&) = delete;

    // Reading a status register that drivers poll while a block plays takes
    // a few milliseconds at most, like a slow bus read, so a waiting driver's
    // loop leaves the processor nearly idle.
    std::uint8_t in(std::uint16_t port) override;
    void out(std::uint16_t port, std::uint8_t value) override;
    // The output's feed-ahead and the allowance for the driver's lateness.
    double cardLeadSeconds() const override;

    DmaMemory& memory();
    const InterruptLines& interruptController() const;

    // The driver's accesses to ports that no chip decodes, in order (the
    // first few hundred): none from a driver that has the card's base port,
    // channel and registers right.
    std::vector<BusAccess> unclaimedPortAccesses() const;

    // How much further ahead than the output asks the card now hands over
    // sound, to cover the driver's late wake-ups (see noteLateness).
    double latenessAllowanceSeconds() const { return lateness_.seconds(); }

private:
    struct Chips;

    void handOverDueSound() override;
    void idleWhileBlockPlays();
    void noteLateness(double lateSeconds);

    Clock& clock_;
    AudioOutput& audio_;
    base::LatenessAllowance lateness_;
    std::unique_ptr<Chips> chips_;
};

}  // namespace platform
