#pragma once
// The window's keys as the game reads them (see keyboard.h), the same codes
// the terminal gives: typed text as code page 437 characters, the named keys
// by their SDL key codes, as their control byte or as byte 0 followed by the
// PC scan code.
#include <SDL_keycode.h>

#include <string>
#include <string_view>

namespace platform {

// The keys for text SDL reports typed (UTF-8, the keyboard layout applied),
// one for each character that code page 437 has; the rest are dropped.
std::string gameKeysForText(std::string_view utf8);

// The game's key for a pressed key that types no text, or "" for a key the
// game has none for (letters and digits come as text instead).
std::string gameKeyForKeyCode(SDL_Keycode key, Uint16 modifiers);

// Alt+Enter, which switches between a window and the full screen.
bool isFullScreenToggle(SDL_Keycode key, Uint16 modifiers);

// Alt+A, which switches between square pixels and the 4:3 picture.
bool isShapeToggle(SDL_Keycode key, Uint16 modifiers);

// Ctrl-C, which ends the game at once, as in the terminal.
bool isInterrupt(SDL_Keycode key, Uint16 modifiers);

}  // namespace platform
