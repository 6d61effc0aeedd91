#pragma once
// Running the tools the end-to-end tests drive (tmux, xdotool, xwd)
// through the shell.
#include <string>

namespace e2e {

// What the command (run through sh) prints on standard output; throws when
// it cannot be started.
std::string run(const std::string& command);

// The text as one shell word.
std::string quoted(const std::string& text);

}  // namespace e2e
