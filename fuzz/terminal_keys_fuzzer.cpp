// The terminal's key decoder on any bytes: the bytes go through a pipe into
// a real curses screen set up as the game's console sets it, so the terminal
// library decodes escape sequences and UTF-8 by the terminal's description,
// and each key read is mapped to the game's key as the game does. The first
// byte picks the terminal type and the locale.
#include <clocale>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>
#include <sys/ioctl.h>
#include <unistd.h>

#include <curses.h>

#include "platform/terminal_keys.h"
#include "support/fuzz_check.h"

namespace {

// What the players' terminals most often are, each with its own key sequences.
constexpr const char* terminalTypes[] = {"xterm-256color", "tmux-256color", "screen", "linux"};
constexpr const char* locales[] = {"C.UTF-8", "C"};
// A pipe holds this much without a reader, and the decoder reads it all.
constexpr std::size_t longestInput = 4096;

struct PipedScreen {
    SCREEN* screen = nullptr;
    int readEnd = -1, writeEnd = -1;
};

std::vector<PipedScreen> screens;

PipedScreen openScreen(const char* terminalType) {
    int ends[2];
    FUZZ_CHECK(::pipe(ends) == 0);
    std::FILE* input = ::fdopen(ends[0], "r");
    std::FILE* output = std::fopen("/dev/null", "w");
    FUZZ_CHECK(input && output);
    SCREEN* screen = newterm(terminalType, output, input);
    FUZZ_CHECK(screen != nullptr);
    platform::setKeyReadingModes();
    // All of an input is in the pipe before it is read, so a sequence's
    // bytes never wait: an Escape with nothing after it is a key at once.
    set_escdelay(0);
    return {screen, ends[0], ends[1]};
}

// The terminal library gives up on a byte that begins no character and
// says so as if nothing waited; the console reads on at its next poll.
bool bytesWaitIn(const PipedScreen& piped) {
    int waiting = 0;
    return ::ioctl(piped.readEnd, FIONREAD, &waiting) == 0 && waiting > 0;
}

bool isPlainTyping(const std::string& bytes) {
    for (char byte : bytes)
        if (byte < 0x20 || byte > 0x7e) return false;
    return true;
}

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

std::vector<std::string> keysFor(const PipedScreen& piped, const std::string& bytes);

// The harness itself: every known key's sequence from the terminal's own
// description comes out as that key.
void expectKnownKeysDecoded(const PipedScreen& piped) {
    for (const KnownKey& known : knownKeys) {
        char* sequence = tigetstr(known.capability);
        if (sequence == nullptr || sequence == reinterpret_cast<char*>(-1)) continue;
        std::vector<std::string> keys = keysFor(piped, sequence);
        FUZZ_CHECK(keys.size() == 1 && keys[0] == std::string({'\0', static_cast<char>(known.scanCode)}));
    }
}

void expectAGameKey(const std::string& key) {
    bool none = key.empty();
    bool withCharacter = key.size() == 1 && key[0] != '\0';
    bool withoutCharacter = key.size() == 2 && key[0] == '\0' && key[1] != '\0';
    FUZZ_CHECK(none || withCharacter || withoutCharacter);
}

// Every key the screen reads from the bytes, the game's key for each.
std::vector<std::string> keysFor(const PipedScreen& piped, const std::string& bytes) {
    set_term(piped.screen);
    flushinp();
    FUZZ_CHECK(::write(piped.writeEnd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()));
    std::vector<std::string> keys;
    for (;;) {
        std::optional<std::string> key = platform::readTerminalKey();
        if (key)
            keys.push_back(std::move(*key));
        else if (!bytesWaitIn(piped))
            return keys;
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::setlocale(LC_ALL, locales[0]);
    for (const char* type : terminalTypes) {
        screens.push_back(openScreen(type));
        expectKnownKeysDecoded(screens.back());
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const PipedScreen& piped = screens[data[0] % screens.size()];
    std::setlocale(LC_ALL, locales[(data[0] / screens.size()) % std::size(locales)]);
    std::string bytes(reinterpret_cast<const char*>(data + 1), std::min(size - 1, longestInput));
    std::vector<std::string> keys = keysFor(piped, bytes);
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
