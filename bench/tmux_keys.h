#pragma once
// Game keys (platform/seams/keyboard.h) as tmux send-keys arguments.
#include <string>

namespace soak {

// Named keys for Enter, Escape, Backspace, Tab, the blank and the keys
// without a character; the glyph itself for the rest.
std::string tmuxKeyFor(const std::string& gameKey);

}  // namespace soak
