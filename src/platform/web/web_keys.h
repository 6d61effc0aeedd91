#pragma once
// The page's keys as the game reads them (see keyboard.h), the same codes
// the terminal and the window give: the text of a key event (the keyboard
// layout applied) as its code page 437 character, the named keys as their
// control byte or as byte 0 followed by the PC scan code. It also says what
// becomes of the browser's own use of the key.
#include <cstdint>
#include <string>
#include <string_view>

namespace platform::web {

// The modifier keys held, as the page passes them.
enum KeyModifier : unsigned {
    shiftHeld = 1,
    controlHeld = 2,
    altHeld = 4,
    metaHeld = 8,
    altGraphHeld = 16,
};

enum class KeyUse {
    Browser,           // not the game's: the browser keeps its own use of it
    Game,              // the game's key; the browser's use is prevented
    Swallowed,         // no game key (a character code page 437 lacks), still kept from the browser
    ToggleFullScreen,  // Alt+Enter
};

struct PageKey {
    KeyUse use = KeyUse::Browser;
    std::string gameKey;  // for KeyUse::Game
};

// A key event: its key value (the DOM's KeyboardEvent.key, UTF-8: "a", "É",
// "Enter", "ArrowUp", "F5", "Dead") and the modifiers held.
PageKey pageKey(std::string_view keyValue, unsigned modifiers);

}  // namespace platform::web
