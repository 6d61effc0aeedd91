#pragma once
#include "platform/seams/screen_cells.h"

namespace platform {

// Whether any cell was drawn since the screen was last presented.
enum class ScreenChange { Drawn, Unchanged };

// Where the screen buffer is shown. A terminal sends only what changed; told
// the screen is unchanged, it need not compare the cells, yet it still
// animates blinking and follows resizes.
class Display {
public:
    virtual ~Display() = default;
    virtual void present(const ScreenCells& cells, ScreenChange change) = 0;
};

}  // namespace platform
