#include "sound/blaster_settings.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

#include "base/letter_case.h"

namespace sound {
namespace {

constexpr int portMeaningNoPort = 203;
constexpr std::size_t portDigits = 3;
constexpr std::int16_t highestChannel = 7;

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
    if (!(value > lowest)) return static_cast<std::int16_t>(lowest);
    if (!(value < highest)) return static_cast<std::int16_t>(highest);
    return static_cast<std::int16_t>(std::nearbyint(value));
}

// The text after the first letter, or all of it when the letter is not there.
std::string textAfter(const std::string& text, char letter) {
    std::size_t at = text.find(letter);
    return text.substr(at == std::string::npos ? 0 : at + 1);
}

}  // namespace

BlasterSettings readBlasterSettings(const std::string& variable) {
    std::string text = base::upperCased(variable);
    BlasterSettings settings;
    int port = readHexPort(textAfter(text, 'A').substr(0, portDigits));
    settings.basePort = static_cast<std::uint16_t>(port);
    if (port == 0) {
        settings.problem = CardProblem::NoBlaster;
    } else if (port == portMeaningNoPort) {
        settings.problem = CardProblem::NoPortBase;
    } else {
        std::int16_t channel = channelNumber(readDecimal(textAfter(text, 'D')));
        settings.dmaChannel = channel;
        if (channel < 0 || channel > highestChannel) settings.problem = CardProblem::BadDmaChannel;
    }
    return settings;
}

}  // namespace sound
