#pragma once
// Reading the game's board back from the terminal: text and DOS colours at
// the board's 1-based rows and columns, and the board's fixed parts.
#include <string>

#include "e2e/tmux_terminal.h"

namespace e2e {

// The text of length cells from row and column on, as UTF-8.
std::string shownText(const ShownScreen& screen, int row, int column, int length);

// The cell's colours are the DOS foreground and background given.
void expectColours(const ShownScreen& screen, int row, int column, int dosForeground, int dosBackground);

// Every row of the window, each followed by rowEnd.
std::string shownRows(TmuxTerminal& terminal, const std::string& rowEnd = "\n");

// The board's fixed parts, as they stand once the title has slid in.
// Without a UTF-8 locale the double frames are drawn with single lines.
void expectBoardWhole(const ShownScreen& board, bool doubleFrames = true);

}  // namespace e2e
