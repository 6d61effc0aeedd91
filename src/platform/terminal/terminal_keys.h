#pragma once
// Turns what the terminal library reads into the game's key strings (see
// keyboard.h): characters as typed in code page 437, and the keys without a
// character as byte 0 followed by their PC scan code.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/terminal/terminal_characters.h"

namespace platform {

// One key read from the terminal: a typed character, or a KEY_ code when the
// library recognised a function key.
struct TerminalInput {
    bool isKeyCode = false;
    std::uint32_t value = 0;
};

// Ctrl-C, which the console takes as the order to end the game at once.
inline constexpr char interruptCharacter = '\x03';
// Ctrl-Z, which in raw mode arrives as a key too.
inline constexpr char suspendCharacter = '\x1a';

// The game's key for the input, or "" for input the game has no key for.
// Control characters other than the named keys come through as their byte.
std::string gameKeyFor(TerminalInput input);

// Sets the current curses screen to read keys as the game wants them: raw
// bytes (Ctrl-C comes as a key), no echo, carriage return apart from line
// feed, escape sequences decoded into key codes, eight-bit input, and reads
// that never wait.
void setKeyReadingModes();

// The next key from the current curses screen: the game's key, "" for
// input the game has no key for (or not yet: the first bytes of a
// character), or nothing when no input waits. The terminal library decodes
// the keys' escape sequences; the characters are put together from their
// bytes here, which carries an unfinished one to the next read.
std::optional<std::string> readTerminalKey(CharacterAssembly& characters);

}  // namespace platform
