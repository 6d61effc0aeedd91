#pragma once
#include <string>

namespace platform {

// Keys as the game reads them: "" for none, one byte for a key with a
// character (Enter 13, Escape 27, Backspace 8, Tab 9, printable code page 437
// characters), or byte 0 followed by the PC scan code for a key without one.
class Keyboard {
public:
    virtual ~Keyboard() = default;
    // Returns at once: the oldest key typed, or "" when none waits.
    virtual std::string takeKey() = 0;
    // Idles for at most maxSeconds, returning early when a key arrives.
    virtual void waitForKey(double maxSeconds) = 0;
    // For waits that read no keys (the sound card's): ends the program at
    // once when the player pressed Ctrl-C or the terminal hung up or was
    // told to end, keeping any other keys typed for later.
    virtual void endIfInterrupted() {}
};

}  // namespace platform
