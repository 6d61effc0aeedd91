/*
 * Translates one key, as the game's own string for it, into an argument for tmux send-keys.
 * Two-byte scan codes are looked up first, then keys with a tmux name, and the rest are converted
 * from CP437 to UTF-8.
 */
#include "tmux_keys.h"

#include <map>
#include <stdexcept>

#include "e2e/tmux_terminal.h"
#include "platform/vga/cp437.h"

namespace soak {
namespace {

const std::map<std::string, std::string>& namedKeys() {
    static const std::map<std::string, std::string> names = {
        {"\r", "Enter"},     {"\x1b", "Escape"}, {"\b", "BSpace"}, {"\t", "Tab"}, {" ", "Space"},
        {";", "\\;"},  // a bare ";" ends a tmux command
    };
    return names;
}

// PC scan codes and the tmux names of their keys.
const std::map<unsigned char, std::string>& scanCodeKeys() {
    static const std::map<unsigned char, std::string> names = {
        {72, "Up"},  {80, "Down"},  {75, "Left"},  {77, "Right"}, {71, "Home"},
        {79, "End"}, {73, "PPage"}, {81, "NPage"}, {82, "IC"},    {83, "DC"},   {59, "F1"},
    };
    return names;
}

}  // namespace

std::string tmuxKeyFor(const std::string& gameKey) {
    if (gameKey.size() == 2 && gameKey[0] == '\0') {
        // The byte after the zero is the scan code: "\0H" holds 72 and gives "Up". An unlisted
        // code throws.
        auto found = scanCodeKeys().find(static_cast<unsigned char>(gameKey[1]));
        if (found == scanCodeKeys().end()) throw std::invalid_argument("no tmux key for this scan code");
        return found->second;
    }
    if (auto found = namedKeys().find(gameKey); found != namedKeys().end()) return found->second;
    // Only the first byte counts, and at(0) throws on an empty key.
    return e2e::utf8(platform::cp437ToUnicode(static_cast<std::uint8_t>(gameKey.at(0))));
}

}  // namespace soak
