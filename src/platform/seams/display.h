#pragma once
#include "platform/seams/screen_cells.h"

namespace platform {

// Where the screen buffer is shown. A terminal sends only what changed.
class Display {
public:
    virtual ~Display() = default;
    virtual void present(const ScreenCells& cells) = 0;
};

}  // namespace platform
