// The terminal's key decoder on any bytes: the bytes go through a pipe into
// a real curses screen set up as the game's console sets it, so the terminal
// library decodes escape sequences and UTF-8 by the terminal's description,
// and each key read is mapped to the game's key as the console does. The
// first byte picks the terminal type and the locale.
#include <clocale>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/piped_terminal.h"
#include "support/fuzz_check.h"

namespace {

// What the players' terminals most often are, each with its own key sequences.
constexpr const char* terminalTypes[] = {"xterm-256color", "tmux-256color", "screen", "linux"};
constexpr const char* locales[] = {"C.UTF-8", "C"};

std::vector<std::unique_ptr<platform::PipedTerminal>> terminals;

// Keys whose sequences each terminal's description gives, and the PC scan
// codes the game knows them by.
struct KnownKey {
    const char* capability;
    std::uint8_t scanCode;
};
constexpr KnownKey knownKeys[] = {
    {"kcuu1", 72}, {"kcud1", 80}, {"kcub1", 75}, {"kcuf1", 77}, {"khome", 71}, {"kend", 79},
    {"kpp", 73},   {"knp", 81},   {"kich1", 82}, {"kdch1", 83}, {"kf1", 59},   {"kf10", 68},
};

// The harness itself: every known key's sequence from the terminal's own
// description comes out as that key.
void expectKnownKeysDecoded(platform::PipedTerminal& terminal) {
    for (const KnownKey& known : knownKeys) {
        terminal.select();
        const char* sequence = tigetstr(known.capability);
        if (sequence == nullptr || sequence == reinterpret_cast<char*>(-1)) continue;
        std::vector<std::string> keys = terminal.keysFor(sequence);
        FUZZ_CHECK(keys.size() == 1 && keys[0] == std::string({'\0', static_cast<char>(known.scanCode)}));
    }
}

void expectAGameKey(const std::string& key) {
    bool none = key.empty();
    bool withCharacter = key.size() == 1 && key[0] != '\0';
    bool withoutCharacter = key.size() == 2 && key[0] == '\0' && key[1] != '\0';
    FUZZ_CHECK(none || withCharacter || withoutCharacter);
}

bool isPlainTyping(const std::string& bytes) {
    for (char byte : bytes)
        if (byte < 0x20 || byte > 0x7e) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::setlocale(LC_ALL, locales[0]);
    for (const char* type : terminalTypes) {
        terminals.push_back(std::make_unique<platform::PipedTerminal>(type));
        // All of an input is in the pipe before it is read, so a sequence's
        // bytes never wait: an Escape with nothing after it is a key at once.
        set_escdelay(0);
        expectKnownKeysDecoded(*terminals.back());
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    platform::PipedTerminal& terminal = *terminals[data[0] % terminals.size()];
    std::setlocale(LC_ALL, locales[(data[0] / terminals.size()) % std::size(locales)]);
    std::string bytes(reinterpret_cast<const char*>(data + 1), std::min(size - 1, platform::PipedTerminal::longestBytes));
    std::vector<std::string> keys = terminal.keysFor(bytes);
    FUZZ_CHECK(!terminal.keyLeftBehind());
    FUZZ_CHECK(keys.size() <= bytes.size());
    std::string typed;
    for (const std::string& key : keys) {
        expectAGameKey(key);
        typed += key;
    }
    // Letters, digits, blanks and punctuation come through one for one.
    if (isPlainTyping(bytes)) FUZZ_CHECK(typed == bytes);
    return 0;
}
