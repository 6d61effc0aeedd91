#pragma once
// A curses screen of a given terminal type that reads its keys from a pipe,
// set up the way the game's console reads keys, so that tests and the fuzz
// target can hand it bytes as a terminal would send them and get the keys
// the game would read.
#include <cstdio>
#include <string>
#include <vector>

#include <curses.h>

#include "platform/terminal/terminal_characters.h"

namespace platform {

class PipedTerminal {
public:
    // Throws when the terminal type is unknown.
    explicit PipedTerminal(const char* terminalType);
    ~PipedTerminal();
    PipedTerminal(const PipedTerminal&) = delete;
    PipedTerminal& operator=(const PipedTerminal&) = delete;

    // Every key the console hands the game from the bytes, in order: it
    // reads until nothing is left, in the terminal library or in the pipe.
    // At most a pipe's worth (4096 bytes) at a time.
    std::vector<std::string> keysFor(const std::string& bytes);
    // True when the terminal library still gives a key after the console
    // has read everything it was told of.
    bool keyLeftBehind();
    // Makes this screen the one curses calls act on.
    void select();

    static constexpr std::size_t longestBytes = 4096;

private:
    bool bytesWaitInPipe() const;

    SCREEN* screen_ = nullptr;
    std::FILE* input_ = nullptr;
    std::FILE* output_ = nullptr;
    int writeEnd_ = -1;
    CharacterAssembly characters_;
};

}  // namespace platform
