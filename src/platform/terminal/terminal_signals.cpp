#include "platform/terminal/terminal_signals.h"

#include <curses.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <string_view>

namespace platform {

volatile std::sig_atomic_t terminalTakenOver = 0;
volatile std::sig_atomic_t pendingEndSignal = 0;
volatile std::sig_atomic_t terminalResized = 0;

namespace {

// Leaving the terminal usable from a signal handler. The handlers may only
// make async-signal-safe calls, so the reset sequence is looked up in the
// terminal description at start-up and kept as plain bytes.

struct EmergencyReset {
    char sequence[512] = {};
    std::size_t length = 0;
    termios savedModes{};
    bool haveSavedModes = false;
};

EmergencyReset emergencyReset;

constexpr int endSignals[] = {SIGTERM, SIGHUP, SIGINT};
constexpr int crashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
// Every other signal whose default action ends the program, real-time ones
// included (below). Each takes its usual course once the terminal is back.
constexpr int otherEndingSignals[] = {
    SIGQUIT, SIGTRAP, SIGPIPE, SIGALRM, SIGUSR1, SIGUSR2, SIGXCPU, SIGVTALRM, SIGPROF, SIGIO, SIGSYS,
#ifdef SIGPWR
    SIGPWR,
#endif
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
};

void emergencyRestore() {
    if (!terminalTakenOver) return;
    terminalTakenOver = 0;
    ssize_t written = write(STDOUT_FILENO, emergencyReset.sequence, emergencyReset.length);
    (void)written;  // nothing more can be done from here if the write fails
    if (emergencyReset.haveSavedModes) tcsetattr(STDIN_FILENO, TCSANOW, &emergencyReset.savedModes);
}

// Restores the terminal, then lets the signal do what it would have done.
void onCrashSignal(int signalNumber) {
    emergencyRestore();
    std::signal(signalNumber, SIG_DFL);
    std::raise(signalNumber);
}

// The console ends the program properly the next time the game calls it,
// which it does whenever it waits. A second signal means it did not come
// back, so the program leaves at once.
void onEndSignal(int signalNumber) {
    if (pendingEndSignal != 0) {
        emergencyRestore();
        _exit(signalExitBase + signalNumber);
    }
    pendingEndSignal = signalNumber;
}

// The console handles the new size itself (see applyPendingResize), so that
// noticing a resize costs no system call.
void onResizeSignal(int) { terminalResized = 1; }

// Terminal descriptions may hold padding such as "$<5>", which is a delay
// for the terminal library and not bytes for the terminal.
std::string withoutPadding(std::string_view capability) {
    std::string bytes;
    for (std::size_t index = 0; index < capability.size(); ++index) {
        if (capability.substr(index, 2) == "$<") {
            std::size_t close = capability.find('>', index);
            if (close != std::string_view::npos) {
                index = close;
                continue;
            }
        }
        bytes += capability[index];
    }
    return bytes;
}


void appendToEmergencyReset(const char* capabilityName) {
    const char* value = terminalString(capabilityName);
    if (value == nullptr) return;
    std::string bytes = withoutPadding(value);
    if (emergencyReset.length + bytes.size() > sizeof emergencyReset.sequence) return;
    std::memcpy(emergencyReset.sequence + emergencyReset.length, bytes.data(), bytes.size());
    emergencyReset.length += bytes.size();
}

}  // namespace

const char* terminalString(const char* capabilityName) {
    char* value = tigetstr(capabilityName);
    if (value == nullptr || value == reinterpret_cast<char*>(-1)) return nullptr;
    return value;
}

// Plain attributes and colours, visible cursor, normal keypad, main screen.
void prepareEmergencyReset() {
    emergencyReset.length = 0;
    for (const char* capabilityName : {"sgr0", "op", "cnorm", "rmkx", "rmcup"})
        appendToEmergencyReset(capabilityName);
}

void saveTerminalModes() {
    emergencyReset.haveSavedModes = tcgetattr(STDIN_FILENO, &emergencyReset.savedModes) == 0;
}

void SignalHandlers::install() {
    for (int signalNumber : endSignals) replace(signalNumber, onEndSignal, SA_RESTART);
    replace(SIGWINCH, onResizeSignal, SA_RESTART);
    for (int signalNumber : crashSignals) replace(signalNumber, onCrashSignal, SA_RESETHAND);
    for (int signalNumber : otherEndingSignals) replaceWhereDefault(signalNumber, onCrashSignal, SA_RESETHAND);
    // A write past the file-size limit then fails as a full disk does, and a
    // save that hits it is reported like any failed save.
    replaceWhereDefault(SIGXFSZ, SIG_IGN, 0);
    for (int signalNumber = SIGRTMIN; signalNumber <= SIGRTMAX; ++signalNumber)
        replaceWhereDefault(signalNumber, onCrashSignal, SA_RESETHAND);
}

// A signal the program was started with ignored (as nohup does) or that
// something before it took over does not end the program, so it is left be.
void SignalHandlers::replaceWhereDefault(int signalNumber, void (*handler)(int), int flags) {
    struct sigaction current {};
    if (sigaction(signalNumber, nullptr, &current) != 0) return;
    if ((current.sa_flags & SA_SIGINFO) == 0 && current.sa_handler == SIG_DFL) replace(signalNumber, handler, flags);
}

}  // namespace platform
