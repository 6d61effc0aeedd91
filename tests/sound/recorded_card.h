#pragma once
// The driver's access to a recording card at 0x220, timed on a virtual clock.
#include "sound/card_waits.h"
#include "sound/dsp_access.h"
#include "support/recording_bus.h"
#include "support/headless_console.h"

namespace testing_support {

struct RecordedCard {
    VirtualClock clock;
    sound::CardWaits waits{clock, nullptr};
    RecordingBus bus;
    sound::DspAccess dsp{bus, waits, 0x220};
};

}  // namespace testing_support
