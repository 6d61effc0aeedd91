#include "platform/front_end_choice/open_front_end.h"

#include <cstdlib>
#include <exception>

namespace platform {
namespace {

// Set to a file's path, the window logs each key and frame there with its
// time, for the benchmark.
constexpr const char* frameLogVariable = "CHORTLEON_FRAME_LOG";

}  // namespace

OpenFrontEnd::OpenFrontEnd(FrontEndWish wish, std::FILE* errors) {
    bool terminalBroken = false;
    for (FrontEnd frontEnd : frontEndsToTry(wish, TerminalConsole::standardStreamsAreTerminals())) {
        if (frontEnd == FrontEnd::Window && openWindow(errors, wish)) return;
        if (frontEnd == FrontEnd::Terminal) {
            if (openTerminal(errors)) return;
            terminalBroken = true;
        }
    }
    if (!terminalBroken) std::fprintf(errors, "%s\n", noFrontEndLine.c_str());
}

bool OpenFrontEnd::openTerminal(std::FILE* errors) {
    try {
        terminal_ = std::make_unique<TerminalConsole>();
        return true;
    } catch (const std::exception& failure) {
        std::fprintf(errors, "chortleon: cannot use this terminal: %s\n", failure.what());
        return false;
    }
}

// Unasked, a window that finds no display goes unmentioned: the game was
// started with neither a terminal nor a display, and the last line says so.
bool OpenFrontEnd::openWindow(std::FILE* errors, FrontEndWish wish) {
    const bool asked = wish.window;
    WindowOptions options;
    options.errors = errors;
    if (wish.fourByThree) options.shape = BoardShape::FourByThree;
    if (const char* log = std::getenv(frameLogVariable)) options.frameLog = log;
    try {
        window_ = std::make_unique<WindowConsole>(options);
        return true;
    } catch (const NoDisplay& reason) {
        if (asked) std::fprintf(errors, "chortleon: %s\n", reason.what());
        return false;
    } catch (const WindowUnavailable& reason) {
        std::fprintf(errors, "chortleon: %s\n", reason.what());
        return false;
    }
}

Display& OpenFrontEnd::display() {
    if (window_) return *window_;
    return *terminal_;
}

Keyboard& OpenFrontEnd::keyboard() {
    if (window_) return *window_;
    return *terminal_;
}

void OpenFrontEnd::close() {
    terminal_.reset();
    window_.reset();
}

}  // namespace platform
