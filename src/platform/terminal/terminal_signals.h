#pragma once
// Leaving the terminal usable whatever ends the program: every signal whose
// default action ends it, crashes among them, and the resize signal. The
// handlers may only make async-signal-safe calls, so the reset sequence is
// looked up in the terminal description at start-up and kept as plain bytes.
#include <signal.h>

#include <csignal>
#include <vector>

#include "platform/seams/program_end.h"

namespace platform {

// Set while the terminal is in the game's modes.
extern volatile std::sig_atomic_t terminalTakenOver;
// The end signal that arrived and is still to be acted on, or 0.
extern volatile std::sig_atomic_t pendingEndSignal;
// Set by a resize, cleared once the new size has been taken.
extern volatile std::sig_atomic_t terminalResized;

// Keeps the terminal's modes as they were, to put back in an emergency.
void saveTerminalModes();
// Looks up the reset sequence; needs the terminal library started.
void prepareEmergencyReset();
// A string capability of the terminal, or nullptr.
const char* terminalString(const char* capabilityName);

class SignalHandlers {
public:
    // Installed before the terminal library starts, so that it keeps its
    // own handlers off these signals.
    void install();

    void uninstall() {
        for (const Saved& saved : saved_) sigaction(saved.signalNumber, &saved.previous, nullptr);
        saved_.clear();
    }

private:
    struct Saved {
        int signalNumber;
        struct sigaction previous;
    };

    void replace(int signalNumber, void (*handler)(int), int flags) {
        struct sigaction action {};
        action.sa_handler = handler;
        action.sa_flags = flags;
        sigemptyset(&action.sa_mask);
        Saved saved{signalNumber, {}};
        if (sigaction(signalNumber, &action, &saved.previous) == 0) saved_.push_back(saved);
    }

    void replaceWhereDefault(int signalNumber, void (*handler)(int), int flags);

    std::vector<Saved> saved_;
};

}  // namespace platform
