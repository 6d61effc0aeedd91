#pragma once

#include "screen/console.h"

namespace screen {

enum class FrameStyle { Double = 0, Single = 1 };

// A filled, framed box with a blank margin column outside each side. height
// and width count the frame rows and columns; the box covers the columns from
// column to column + width + 1. Leaves the box's colours set.
void drawBox(Console& console, int row, int height, int column, int width, int foreground, int background, FrameStyle style);

}  // namespace screen
