/*
 * Keeps two masks with one bit per request line. raise sets the line's bit in both, lower clears
 * just the request, and an end-of-interrupt command clears just the in-service bit. A line its
 * device has lowered therefore stays in service until the driver ends it.
 */
#include "platform/pc/pic8259.h"

#include <array>

namespace platform {
namespace {

constexpr std::uint16_t commandPort = 0x20;
constexpr std::uint8_t nonSpecificEndOfInterrupt = 0x20;
constexpr std::uint8_t specificEndOfInterrupt = 0x60;  // | line
constexpr std::uint8_t readSelectCommand = 0x08;       // OCW3; | 2 reads requests, | 3 in-service
constexpr std::uint8_t commandKindBits = 0x18;
constexpr std::uint8_t lineBits = 0x07;

std::uint8_t bitOf(int line) { return static_cast<std::uint8_t>(1u << (line & lineBits)); }

}  // namespace

void Pic8259::claimPorts(IoPortMap& map) {
    static constexpr std::array<PortRegister<Pic8259>, 1> registers{{
        {.offset = 0, .read = [](Pic8259& pic) { return pic.readCommandPort(); },
         .write = [](Pic8259& pic, std::uint8_t value) { pic.writeCommand(value); }},
    }};
    claimPortTable(map, *this, commandPort, registers);
}

void Pic8259::raise(int line) {
    requested_ |= bitOf(line);
    inService_ |= bitOf(line);
}

void Pic8259::lower(int line) { requested_ &= static_cast<std::uint8_t>(~bitOf(line)); }

void Pic8259::writeCommand(std::uint8_t value) {
    if (value == nonSpecificEndOfInterrupt) {
        // Line 0 has the highest priority: the lowest bit in service ends.
        inService_ &= static_cast<std::uint8_t>(inService_ - 1);
        ++endOfInterruptCount_;
    } else if ((value & ~lineBits) == specificEndOfInterrupt) {
        inService_ &= static_cast<std::uint8_t>(~bitOf(value));
        ++endOfInterruptCount_;
    } else if ((value & commandKindBits) == readSelectCommand && (value & 0x02)) {
        // The choice holds for later reads of the port until another select command with bit 1
        // set.
        readInService_ = (value & 0x01) != 0;
    }
}

}  // namespace platform
