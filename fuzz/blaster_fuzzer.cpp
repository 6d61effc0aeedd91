// The BLASTER parser on any value of the variable: a result it can give
// (a port of at most three hexadecimal digits, 0, -1 or -2), and a DMA
// channel that agrees with it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "sound/sound_card.h"
#include "support/fuzz_check.h"

namespace {

// The variable lives in this buffer, handed to the environment once: setting
// it anew for every input would keep every value ever set.
constexpr std::size_t longestValue = 4096;
char variable[sizeof "BLASTER=" + longestValue] = "BLASTER=";
char* const value = variable + sizeof "BLASTER=" - 1;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const int handedOver = putenv(variable);
    FUZZ_CHECK(handedOver == 0);
    std::size_t length = 0;
    for (std::size_t index = 0; index < size && length < longestValue; ++index)
        if (data[index] != 0) value[length++] = static_cast<char>(data[index]);  // no variable can hold a NUL
    value[length] = '\0';
    constexpr std::int16_t untouched = 77;
    sound::soundCardConfig().dmaChannel = untouched;

    std::int16_t result = sound::readBlasterSettings();
    std::int16_t channel = sound::soundCardConfig().dmaChannel;
    constexpr int largestPort = 0xFFF;
    FUZZ_CHECK(result >= -2 && result <= largestPort);
    if (result > 0) FUZZ_CHECK(channel >= 0 && channel <= 7);
    if (result == -2) FUZZ_CHECK(channel < 0 || channel > 7);
    if (result == 0 || result == -1) FUZZ_CHECK(channel == untouched);
    if (length == 0) FUZZ_CHECK(result == 0);
    return 0;
}
