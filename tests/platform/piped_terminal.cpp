/*
 * Starts a curses screen that reads from a pipe and draws to /dev/null, then turns bytes written
 * to the pipe into the keys read from them. Curses acts on one current screen, so the methods that
 * read keys or end the screen select theirs first.
 */
#include "platform/piped_terminal.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <optional>
#include <stdexcept>

#include "platform/terminal/terminal_keys.h"

namespace platform {

PipedTerminal::PipedTerminal(const char* terminalType) {
    int ends[2];
    if (::pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
    input_ = ::fdopen(ends[0], "r");
    output_ = std::fopen("/dev/null", "w");
    writeEnd_ = ends[1];
    screen_ = input_ && output_ ? newterm(terminalType, output_, input_) : nullptr;
    // A constructor that throws gets no destructor call, so what was opened is closed here.
    if (screen_ == nullptr) {
        if (input_) std::fclose(input_);
        if (output_) std::fclose(output_);
        ::close(writeEnd_);
        throw std::runtime_error(std::string("cannot start a screen for ") + terminalType);
    }
    setKeyReadingModes();
}

PipedTerminal::~PipedTerminal() {
    // endwin ends whichever screen is current; the streams stay open until delscreen has let go of
    // them.
    select();
    endwin();
    delscreen(screen_);
    std::fclose(input_);
    std::fclose(output_);
    ::close(writeEnd_);
}

void PipedTerminal::select() { set_term(screen_); }

// What the console's wait for input sees: bytes the terminal library has
// not taken from the pipe yet.
bool PipedTerminal::bytesWaitInPipe() const {
    int waiting = 0;
    return ::ioctl(fileno(input_), FIONREAD, &waiting) == 0 && waiting > 0;
}

std::vector<std::string> PipedTerminal::keysFor(const std::string& bytes) {
    select();
    // Input left from an earlier call must not mix with these bytes.
    flushinp();
    characters_.drop();
    // Writing and reading happen on one thread, so a write that filled the pipe would wait for
    // ever.
    std::string sent = bytes.substr(0, longestBytes);
    if (::write(writeEnd_, sent.data(), sent.size()) != static_cast<ssize_t>(sent.size()))
        throw std::runtime_error("cannot write to the pipe");
    std::vector<std::string> keys;
    for (;;) {
        std::optional<std::string> key = readTerminalKey(characters_);
        if (key) {
            if (!key->empty()) keys.push_back(std::move(*key));
        } else if (!bytesWaitInPipe()) {
            return keys;
        }
    }
}

bool PipedTerminal::keyLeftBehind() {
    select();
    return readTerminalKey(characters_).has_value();
}

}  // namespace platform
