#pragma once
// The parts of the board that stay where the start-up drew them for the
// whole game: the three frames with their headings, the wheel labels, the
// player panel's header row, the title and the notice. Every later screen
// prints inside them, so any of them out of place means the screen moved
// (scrolled) or something printed over a frame.
#include <string>
#include <vector>

#include "support/board_text.h"

namespace testing_support {

// One line per fixed piece that is not in its place, naming the row and
// column and what stands there instead; empty while the board is whole.
std::vector<std::string> misplacedFramePieces(const BoardText& board);

}  // namespace testing_support
