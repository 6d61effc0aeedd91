#include "platform/pc/dma_controller.h"

namespace platform {
namespace {

constexpr std::uint16_t firstControllerBase = 0x00;
constexpr std::uint16_t secondControllerBase = 0xC0;
constexpr std::uint16_t secondControllerSpacing = 2;  // its registers sit on even ports only

constexpr std::uint8_t channelBits = 0x03;
constexpr std::uint8_t maskBit = 0x04;
constexpr std::uint8_t controllerDisableBit = 0x04;
constexpr std::uint8_t allChannelBits = 0x0F;
constexpr std::uint8_t transferTypeBits = 0x0C;
constexpr std::uint8_t readFromMemory = 0x08;
constexpr std::uint8_t autoInitializeBit = 0x10;
constexpr std::uint8_t addressDecrementBit = 0x20;

std::uint16_t withByte(std::uint16_t word, bool high, std::uint8_t value) {
    return high ? static_cast<std::uint16_t>((word & 0x00FF) | (value << 8))
                : static_cast<std::uint16_t>((word & 0xFF00) | value);
}

}  // namespace

template <int Index>
constexpr PortRegister<DmaController> DmaController::addressRegister() {
    return {2 * Index, [](DmaController& dma) { return dma.readWordRegister(Index, &Channel::currentAddress); },
            [](DmaController& dma, std::uint8_t value) {
                dma.writeWordRegister(Index, &Channel::baseAddress, &Channel::currentAddress, value);
            }};
}

template <int Index>
constexpr PortRegister<DmaController> DmaController::countRegister() {
    return {2 * Index + 1, [](DmaController& dma) { return dma.readWordRegister(Index, &Channel::currentCount); },
            [](DmaController& dma, std::uint8_t value) {
                dma.writeWordRegister(Index, &Channel::baseCount, &Channel::currentCount, value);
            }};
}

DmaController::DmaController(Width width, ConventionalMemory& memory, const DmaPageRegisters& pages)
    : width_(width),
      firstChannel_(width == Width::Bytes ? 0 : channelsPerController),
      memory_(memory),
      pages_(pages) {}

void DmaController::claimPorts(IoPortMap& map) {
    using D = DmaController;
    static constexpr std::array<PortRegister<D>, 16> registers{{
        addressRegister<0>(), countRegister<0>(), addressRegister<1>(), countRegister<1>(),
        addressRegister<2>(), countRegister<2>(), addressRegister<3>(), countRegister<3>(),
        {.offset = 0x8, .read = [](D& d) { return d.readStatus(); },
         .write = [](D& d, std::uint8_t v) { d.command_ = v; }, .polled = true},
        {.offset = 0x9, .write = [](D&, std::uint8_t) {}},  // software requests: no device here needs one
        {.offset = 0xA, .write = [](D& d, std::uint8_t v) { d.writeSingleMask(v); }},
        {.offset = 0xB, .write = [](D& d, std::uint8_t v) { d.writeMode(v); }},
        {.offset = 0xC, .write = [](D& d, std::uint8_t) { d.flipFlopHigh_ = false; }},
        {.offset = 0xD, .write = [](D& d, std::uint8_t) { d.masterClear(); }},
        {.offset = 0xE, .write = [](D& d, std::uint8_t) { d.writeAllMasks(0); }},
        {.offset = 0xF, .write = [](D& d, std::uint8_t v) { d.writeAllMasks(v); }},
    }};
    if (width_ == Width::Bytes)
        claimPortTable(map, *this, firstControllerBase, registers);
    else
        claimPortTable(map, *this, secondControllerBase, registers, secondControllerSpacing);
}

std::uint8_t DmaController::readWordRegister(int index, WordRegister current) {
    std::uint16_t word = channels_[static_cast<std::size_t>(index)].*current;
    std::uint8_t value = static_cast<std::uint8_t>(flipFlopHigh_ ? word >> 8 : word);
    flipFlopHigh_ = !flipFlopHigh_;
    return value;
}

void DmaController::writeWordRegister(int index, WordRegister base, WordRegister current, std::uint8_t value) {
    Channel& channel = channels_[static_cast<std::size_t>(index)];
    channel.*base = withByte(channel.*base, flipFlopHigh_, value);
    channel.*current = withByte(channel.*current, flipFlopHigh_, value);
    flipFlopHigh_ = !flipFlopHigh_;
}

// The terminal count bits tell what finished since the last look.
//
// A driver starts a transfer, reads the status once to clear the bits of
// earlier ones, then polls. On the PC the transfer takes its own length in
// time, so that first read always comes before its end. The emulated card
// hands its sound over ahead of time, and a short transfer can be over at
// once: its terminal count is then kept for the read after the first, so
// the first does not clear it away.
std::uint8_t DmaController::readStatus() {
    std::uint8_t value = status_;
    status_ = heldBackStatus_;
    heldBackStatus_ = 0;
    justStarted_ = 0;
    return value;
}

void DmaController::transferStarted(int channel) {
    int index = channel - firstChannel_;
    if (index >= 0 && index < channelsPerController) justStarted_ |= static_cast<std::uint8_t>(1 << index);
}

void DmaController::writeSingleMask(std::uint8_t value) {
    channels_[value & channelBits].masked = (value & maskBit) != 0;
}

void DmaController::writeMode(std::uint8_t value) {
    channels_[value & channelBits].mode = static_cast<std::uint8_t>(value & ~channelBits);
}

void DmaController::masterClear() {
    command_ = 0;
    status_ = 0;
    justStarted_ = 0;
    heldBackStatus_ = 0;
    flipFlopHigh_ = false;
    writeAllMasks(allChannelBits);
}

void DmaController::writeAllMasks(std::uint8_t value) {
    for (int index = 0; index < channelsPerController; ++index)
        channels_[static_cast<std::size_t>(index)].masked = (value >> index & 1) != 0;
}

std::size_t DmaController::transferToDevice(int channel, std::span<std::uint8_t> destination) {
    int index = channel - firstChannel_;
    if (index < 0 || index >= channelsPerController) return 0;
    const Channel& state = channels_[static_cast<std::size_t>(index)];
    if ((command_ & controllerDisableBit) || state.masked || (state.mode & transferTypeBits) != readFromMemory)
        return 0;
    const std::size_t unitBytes = width_ == Width::Words ? 2 : 1;
    std::size_t moved = 0;
    bool terminalCount = false;
    while (!terminalCount && moved + unitBytes <= destination.size()) {
        std::uint32_t address = physicalAddress(index);
        for (std::size_t part = 0; part < unitBytes; ++part) destination[moved + part] = memoryByte(address + part);
        moved += unitBytes;
        terminalCount = stepAfterTransfer(index);
    }
    return moved;
}

// The 8237 counts addresses in 16 bits; the page register adds the rest and
// does not carry, so a transfer wraps within its 64 KB (or 128 KB) page.
std::uint32_t DmaController::physicalAddress(int index) const {
    std::uint32_t page = pages_.page(firstChannel_ + index);
    std::uint32_t address = channels_[static_cast<std::size_t>(index)].currentAddress;
    if (width_ == Width::Bytes) return page << 16 | address;
    return (page & 0xFE) << 16 | address << 1;
}

std::uint8_t DmaController::memoryByte(std::uint32_t physicalAddress) {
    if (physicalAddress >= ConventionalMemory::totalBytes) return IoPortMap::openBus;
    return *memory_.bytesAt(physicalAddress);
}

// A count of n means n + 1 transfers: terminal count comes when the count
// steps past zero. Then an auto-initialising channel starts over from its
// base registers, and any other one masks itself.
bool DmaController::stepAfterTransfer(int index) {
    Channel& channel = channels_[static_cast<std::size_t>(index)];
    int step = (channel.mode & addressDecrementBit) ? -1 : 1;
    channel.currentAddress = static_cast<std::uint16_t>(channel.currentAddress + step);
    if (channel.currentCount-- != 0) return false;
    auto bit = static_cast<std::uint8_t>(1 << index);
    if (justStarted_ & bit)
        heldBackStatus_ |= bit;
    else
        status_ |= bit;
    if (channel.mode & autoInitializeBit) {
        channel.currentAddress = channel.baseAddress;
        channel.currentCount = channel.baseCount;
    } else {
        channel.masked = true;
    }
    return true;
}

}  // namespace platform
