#pragma once
// The game in tmux under strace, sound off, spinning its wheel for a few
// seconds: what each wheel step asks of the kernel.
#include <optional>

#include "game_folder.h"
#include "wheel_trace.h"

namespace bench {

std::optional<WheelStepFigures> traceWheelSpin(const Measuring& measuring);

}  // namespace bench
