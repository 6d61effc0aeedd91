// The BLASTER parser on any value of the variable: a port of at most three
// hexadecimal digits, a problem that agrees with it, and a DMA channel read
// exactly when a port was.
#include <cstddef>
#include <cstdint>
#include <string>

#include "sound/blaster_settings.h"
#include "support/fuzz_check.h"

namespace {

constexpr int largestPort = 0xFFF;
constexpr int portMeaningNoPort = 203;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string variable;
    for (std::size_t index = 0; index < size; ++index)
        if (data[index] != 0) variable += static_cast<char>(data[index]);  // no variable can hold a NUL

    sound::BlasterSettings settings = sound::readBlasterSettings(variable);
    using sound::CardProblem;
    FUZZ_CHECK(settings.basePort <= largestPort);
    bool portRead = settings.basePort != 0 && settings.basePort != portMeaningNoPort;
    FUZZ_CHECK(settings.dmaChannel.has_value() == portRead);
    if (settings.basePort == 0) FUZZ_CHECK(settings.problem == CardProblem::NoBlaster);
    if (settings.basePort == portMeaningNoPort) FUZZ_CHECK(settings.problem == CardProblem::NoPortBase);
    if (portRead) {
        bool inRange = *settings.dmaChannel >= 0 && *settings.dmaChannel <= 7;
        FUZZ_CHECK(settings.problem == (inRange ? CardProblem::None : CardProblem::BadDmaChannel));
    }
    if (variable.empty()) FUZZ_CHECK(settings.problem == CardProblem::NoBlaster);
    return 0;
}
