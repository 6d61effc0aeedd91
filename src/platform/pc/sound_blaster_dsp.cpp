/*
 * Turns port writes into DMA playback in real time. Command bytes and their arguments gather in
 * writeCommandOrData until a table entry can run, and a play command starts blockClock_. Each
 * catchUp then works out how many bytes are due, fetches them over DMA and passes them to output_.
 * Handing over the last byte raises the interrupt, which a status read or a reset lowers again.
 */
#include "platform/pc/sound_blaster_dsp.h"

#include "platform/pc/sound_blaster_jumpers.h"

namespace platform {
namespace {

constexpr std::uint16_t resetPortOffset = 0x6;
constexpr std::uint16_t readDataPortOffset = 0xA;
constexpr std::uint16_t writePortOffset = 0xC;
constexpr std::uint16_t readStatusPortOffset = 0xE;

constexpr std::uint8_t resetAnswer = 0xAA;
constexpr std::uint8_t dataWaitingBit = 0x80;
constexpr std::uint8_t unusedStatusBits = 0x7F;  // read as ones; bit 7 clear on the write port: ready

constexpr double timeConstantClock = 1'000'000.0;

std::uint16_t littleEndian(std::uint8_t low, std::uint8_t high) { return static_cast<std::uint16_t>(low | high << 8); }

}  // namespace

SoundBlasterDsp::SoundBlasterDsp(Clock& clock, DmaController& dma, Pic8259& pic,
                                 const SoundBlasterMixer& mixer, AudioOutput& host)
    : clock_(clock), dma_(dma), pic_(pic), host_(host), output_(host, mixer) {}

void SoundBlasterDsp::claimPorts(IoPortMap& map, std::uint16_t cardBase) {
    using D = SoundBlasterDsp;
    static constexpr std::array<PortRegister<D>, 4> registers{{
        {.offset = resetPortOffset, .write = [](D& dsp, std::uint8_t value) { dsp.writeReset(value); }},
        {.offset = readDataPortOffset, .read = [](D& dsp) { return dsp.readData(); }},
        {.offset = writePortOffset, .read = [](D&) { return unusedStatusBits; },
         .write = [](D& dsp, std::uint8_t value) { dsp.writeCommandOrData(value); }},
        {.offset = readStatusPortOffset, .read = [](D& dsp) { return dsp.readBufferStatus(); }, .polled = true},
    }};
    claimPortTable(map, *this, cardBase, registers);
}

const SoundBlasterDsp::Command* SoundBlasterDsp::findCommand(std::uint8_t code) {
    using D = SoundBlasterDsp;
    // The table is static because pendingCommand_ keeps a pointer into it between port writes.
    // Block sizes are sent as one less than the byte count: 0xFF 0x0F gives 4095 + 1 = 4096 bytes,
    // and 0xFF 0xFF gives 65536, which no longer fits 16 bits.
    static constexpr std::array<Command, 6> commands{{
        {0x40, 1, [](D& dsp, std::uint8_t constant, std::uint8_t) { dsp.timeConstant_ = constant; }},
        {0x14, 2, [](D& dsp, std::uint8_t low, std::uint8_t high) { dsp.startBlock(littleEndian(low, high) + 1u); }},
        {0x48, 2, [](D& dsp, std::uint8_t low, std::uint8_t high) { dsp.highSpeedBlockSize_ = littleEndian(low, high); }},
        {0x91, 0, [](D& dsp, std::uint8_t, std::uint8_t) { dsp.startBlock(dsp.highSpeedBlockSize_ + 1u); }},
        {0xD1, 0, [](D& dsp, std::uint8_t, std::uint8_t) { dsp.output_.setSpeaker(true); }},
        {0xD3, 0, [](D& dsp, std::uint8_t, std::uint8_t) { dsp.output_.setSpeaker(false); }},
    }};
    for (const Command& command : commands)
        if (command.code == code) return &command;
    return nullptr;
}

// Writing 1 holds the DSP in reset; writing 0 lets it go, and it then says
// it is ready with 0xAA in its read buffer.
void SoundBlasterDsp::writeReset(std::uint8_t value) {
    bool hold = (value & 1) != 0;
    // Only the step from held to released resets, so writing 0 to a DSP that is already running
    // changes nothing.
    if (heldInReset_ && !hold) reset();
    heldInReset_ = hold;
}

// Drops the playing block, a half-received command and unread answers. The time constant and the
// high-speed block size keep their values.
void SoundBlasterDsp::reset() {
    blockClock_.stop();
    output_.reset();
    pendingCommand_ = nullptr;
    arguments_.clear();
    readBuffer_.assign(1, resetAnswer);
    if (interruptPending_) pic_.lower(soundBlasterIrq);
    interruptPending_ = false;
    host_.warmUp();
}

// With nothing new to say the DSP leaves its last byte on the data lines.
std::uint8_t SoundBlasterDsp::readData() {
    if (!readBuffer_.empty()) {
        lastRead_ = readBuffer_.front();
        readBuffer_.pop_front();
    }
    return lastRead_;
}

// Gives 0xFF while a byte waits and 0x7F when none does. Lowering the line withdraws just the
// request: the driver must still send the interrupt controller its end-of-interrupt command.
std::uint8_t SoundBlasterDsp::readBufferStatus() {
    if (interruptPending_) pic_.lower(soundBlasterIrq);
    interruptPending_ = false;
    return static_cast<std::uint8_t>((readBuffer_.empty() ? 0 : dataWaitingBit) | unusedStatusBits);
}

void SoundBlasterDsp::writeCommandOrData(std::uint8_t value) {
    if (heldInReset_) return;
    if (pendingCommand_ == nullptr) {
        pendingCommand_ = findCommand(value);
        arguments_.clear();
    } else {
        arguments_.push_back(value);
    }
    // An unknown command byte leaves nothing pending and stops here. A command with no arguments
    // passes straight through, since 0 < 0 is false.
    if (pendingCommand_ == nullptr || static_cast<int>(arguments_.size()) < pendingCommand_->argumentCount) return;
    const Command* command = pendingCommand_;
    // Cleared before the command runs, so the next byte written starts a new command. Padding to
    // two arguments lets every command be called the same way.
    pendingCommand_ = nullptr;
    arguments_.resize(2, 0);
    command->run(*this, arguments_[0], arguments_[1]);
}

// A time constant of 165 gives 1,000,000 / 91, about 10,989 bytes a second. It is at most 255, so
// the divisor is at least 1.
double SoundBlasterDsp::bytesPerSecond() const { return timeConstantClock / (256 - timeConstant_); }

// The rate is fixed here for the whole block, so a time constant written during play counts from
// the next block. beginBlock comes before catchUp because play needs its stereo mode and host
// rate. A short block can finish, and raise its interrupt, within this call.
void SoundBlasterDsp::startBlock(std::uint32_t byteCount) {
    double rate = bytesPerSecond();
    output_.beginBlock(rate);
    dma_.transferStarted(soundBlasterDmaChannel);
    blockClock_.start(clock_.steadySeconds(), byteCount, rate);
    catchUp();
}

void SoundBlasterDsp::catchUp() {
    if (!blockClock_.running()) return;
    double shortfall = host_.shortfallSeconds();
    // Moved before the due bytes are counted, so this same call already makes up the shortfall.
    if (shortfall > 0) blockClock_.bringForward(shortfall);
    // A feed-ahead that has shrunk since the last hand-over leaves nothing due.
    std::uint32_t due = blockClock_.bytesDue(clock_.steadySeconds(), feedAhead());
    // The check also guards the unsigned subtraction below: 90 due with 100 handed over would wrap
    // to about four billion bytes.
    if (due <= blockClock_.handedOverSoFar()) return;
    std::uint32_t wanted = due - blockClock_.handedOverSoFar();
    fetched_.resize(wanted);
    auto delivered = static_cast<std::uint32_t>(dma_.transferToDevice(soundBlasterDmaChannel, fetched_));
    output_.play(std::span(fetched_).first(delivered));
    // Bytes the DMA channel did not deliver push the schedule back: 100 wanted and 60 delivered
    // delays it by 40 bytes. Only the 60 count towards the end of the block.
    if (delivered < wanted) blockClock_.delay(wanted - delivered);
    if (blockClock_.handedOver(delivered)) finishBlock();
}

void SoundBlasterDsp::finishBlock() {
    // Remembers that the line is up, so a status read or a reset lowers it once.
    interruptPending_ = true;
    pic_.raise(soundBlasterIrq);
}

std::optional<double> SoundBlasterDsp::secondsUntilBlockDone() {
    if (!blockClock_.running()) return std::nullopt;
    // Uses the same feed-ahead as catchUp, so the time runs to the hand-over of the last byte, not
    // to its being heard.
    return blockClock_.secondsUntilFinished(clock_.steadySeconds(), feedAhead());
}

}  // namespace platform
