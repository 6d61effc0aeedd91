/*
 * Turns the BLASTER text into a base port and a DMA channel, and drives the DSP over an installed
 * bus. The settings, waits, bus and memory are state shared across calls, so installCardWaits and
 * installSoundCard must run before the clock or the card is used. readBlasterSettings stores the
 * channel but only returns the port; its caller puts that into soundCardConfig before resetDsp,
 * because cardPort adds each offset to it. Resetting and writing then poll a status port until the
 * DSP is ready or a limit passes.
 */
#include "sound/sound_card.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

#include "base/letter_case.h"
#include "base/pc_timer.h"

namespace sound {
namespace {

constexpr std::uint8_t busyBit = 0x80, dataWaitingBit = 0x80, resetAnswer = 0xAA;
constexpr int portMeaningNoPort = 203;
constexpr float resetSettleSeconds = 0.1f, resetAnswerLimitSeconds = 1.0f;

SoundCardConfig config;
CardWaits waits;
// Not owned here: both objects must be installed before cardBus or cardMemory is called, and must
// outlive that use.
platform::PortIo* installedBus = nullptr;
platform::DmaMemory* installedMemory = nullptr;

// Knows capitals only, which suffices because readBlasterSettings upper-cases the text first; -1
// tells readHexPort to stop.
int hexDigitValue(char character) {
    if (character >= '0' && character <= '9') return character - '0';
    if (character >= 'A' && character <= 'F') return character - 'A' + 10;
    return -1;
}

// Up to three hexadecimal digits from the start of text; the first other
// character ends the number.
int readHexPort(const std::string& text) {
    int value = 0;
    for (char character : text) {
        int digit = hexDigitValue(character);
        if (digit < 0) break;
        // "220" grows through 2 and 34 to 544, which is 0x220. The caller passes at most three
        // characters, so the value stays within 4095 and fits the 16-bit result.
        value = value * 16 + digit;
    }
    return value;
}

// A decimal number read the way BASIC's VAL reads it: blanks, tabs and line
// ends are skipped anywhere, an optional sign, digits, a point and an
// exponent after D or E; the first other character ends it.
double readDecimal(const std::string& text) {
    std::string number;
    bool seenPoint = false, seenExponent = false;
    for (char character : text) {
        if (character == ' ' || character == '\t' || character == '\r' || character == '\n') continue;
        // A sign counts only as the very first character or straight after the exponent letter;
        // elsewhere it ends the number.
        bool atStart = number.empty() || (seenExponent && (number.back() == 'E'));
        if ((character == '+' || character == '-') && atStart) {
            number += character;
        } else if (std::isdigit(static_cast<unsigned char>(character))) {
            number += character;
        } else if (character == '.' && !seenPoint && !seenExponent) {
            seenPoint = true;
            number += character;
        } else if ((character == 'D' || character == 'E') && !seenExponent && !number.empty()) {
            seenExponent = true;
            // strtod knows no D exponent, so "1D2" is stored as "1E2" and reads as 100.
            number += 'E';
        } else {
            break;
        }
    }
    return std::strtod(number.c_str(), nullptr);
}

// The channel as the 16-bit store keeps it: the nearest whole number, halves
// to the even one, held to the 16-bit range so that a value beyond it stays
// out of range instead of wrapping into it.
std::int16_t channelNumber(double value) {
    constexpr double lowest = -32768, highest = 32767;
    // Written as a negation so that a NaN also lands here, outside 0-7. At the other end 65537
    // becomes 32767, where wrapping would have made it channel 1.
    if (!(value > lowest)) return static_cast<std::int16_t>(lowest);
    if (!(value < highest)) return static_cast<std::int16_t>(highest);
    return static_cast<std::int16_t>(std::nearbyint(value));
}

}  // namespace

SoundCardConfig& soundCardConfig() { return config; }

void installCardWaits(CardWaits installed) { waits = std::move(installed); }
CardWaits& cardWaits() { return waits; }
float cardClockSeconds() { return base::pcTimerSeconds(waits.clock->secondsSinceMidnight()); }
float cardClockSecondsSince(float start) { return base::secondsAcrossMidnight(start, cardClockSeconds()); }
void cardPauseBriefly() {
    if (waits.keyboard) waits.keyboard->endIfInterrupted();
    waits.clock->sleepSeconds(0.001);
}

void installSoundCard(platform::PortIo* bus, platform::DmaMemory* memory) {
    installedBus = bus;
    installedMemory = memory;
}

platform::PortIo& cardBus() { return *installedBus; }
platform::DmaMemory& cardMemory() { return *installedMemory; }

std::uint16_t cardPort(int offset) { return static_cast<std::uint16_t>(config.basePort + offset); }

std::int16_t readBlasterSettings() {
    const char* variable = std::getenv("BLASTER");
    std::string text = base::upperCased(variable ? variable : "");
    if (text.empty()) return 0;
    std::size_t portAt = text.find('A');
    std::string portText = text.substr(portAt == std::string::npos ? 0 : portAt + 1, 3);
    int result = readHexPort(portText);
    if (result == portMeaningNoPort) return -1;
    if (result > 0) {
        std::size_t channelAt = text.find('D');
        // In "A220 I5 D1 T4" the text after D is "1 T4": the blank is skipped and T ends the
        // number, giving 1. Without a D the reading starts at the front, so "A220" stops at once
        // on the A and gives channel 0.
        std::int16_t channel = channelNumber(readDecimal(text.substr(channelAt == std::string::npos ? 0 : channelAt + 1)));
        config.dmaChannel = channel;
        if (channel < 0 || channel > 7) result = -2;
    }
    return static_cast<std::int16_t>(result);
}

void waitSeconds(float seconds) {
    float start = cardClockSeconds();
    for (;;) {
        float now = cardClockSeconds();
        // The clock restarts at midnight, so a wait of 0.1 begun at 86399.95 would look for a time
        // it never shows; a reading below start ends the wait instead.
        if (now - start >= seconds || now < start) return;
        cardPauseBriefly();
    }
}

bool resetDsp() {
    platform::PortIo& bus = cardBus();
    bus.out(cardPort(resetPortOffset), 1);
    waitSeconds(resetSettleSeconds);
    bus.out(cardPort(resetPortOffset), 0);
    float start = cardClockSeconds();
    bool timedOut = false;
    for (;;) {
        if (cardClockSecondsSince(start) > resetAnswerLimitSeconds) timedOut = true;
        bool answered = (bus.in(cardPort(readStatusOffset)) & dataWaitingBit) != 0;
        if (answered || timedOut) break;
        cardPauseBriefly();
    }
    if (timedOut) return false;
    return bus.in(cardPort(readDataOffset)) == resetAnswer;
}

bool writeDsp(int value) {
    platform::PortIo& bus = cardBus();
    float start = cardClockSeconds();
    while (bus.in(cardPort(writeStatusOffset)) & busyBit) {
        if (cardClockSecondsSince(start) > cardWaitLimitSeconds) return false;
        cardPauseBriefly();
    }
    // The same port offset reports the busy bit when read and takes the byte when written.
    bus.out(cardPort(writeStatusOffset), static_cast<std::uint8_t>(value & 0xFF));
    return true;
}

}  // namespace sound
