#pragma once
// The card's settings as the BLASTER environment variable gives them, for
// example "A220 I5 D1 T4": the base port after A (hexadecimal), the DMA
// channel after D.
#include <cstdint>
#include <optional>
#include <string>

#include "sound/card_problem.h"

namespace sound {

struct BlasterSettings {
    // None, or NoBlaster (no port could be read), NoPortBase (the port read
    // as 203) or BadDmaChannel (a channel outside 0-7).
    CardProblem problem = CardProblem::None;
    // Up to three hexadecimal digits after the first A (from the start when
    // there is no A); 0 when there are none.
    std::uint16_t basePort = 0;
    // Looked for only once a port above 0 was read.
    std::optional<std::int16_t> dmaChannel;
};

// variable: the variable's text, "" when it is not set. Letters count in
// either case.
BlasterSettings readBlasterSettings(const std::string& variable);

}  // namespace sound
