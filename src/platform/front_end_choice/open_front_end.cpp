#include "platform/front_end_choice/open_front_end.h"

#include <unistd.h>

#include <cstdlib>
#include <exception>

#include "platform/window/problem_box.h"

namespace platform {
namespace {

// Set to a file's path, the window logs each key and frame there with its
// time, for the benchmark.
constexpr const char* frameLogVariable = "CHORTLEON_FRAME_LOG";
// Set to a PSF font's path, the window draws with that font alone.
constexpr const char* fontVariable = "CHORTLEON_FONT";

constexpr const char* terminalInsteadLine = "chortleon: press Enter to play in this terminal instead";

// A game started from a desktop's menu has neither its input nor its error
// stream on a terminal; one started from a shell has at least one there.
bool startedFromTerminal(std::FILE* errors) { return isatty(STDIN_FILENO) || isatty(fileno(errors)); }

// Before the terminal's screen covers the lines above, the player reads
// them: the game goes on when Enter comes (or the input ends).
void waitForEnter(std::FILE* errors) {
    std::fprintf(errors, "%s\n", terminalInsteadLine);
    std::fflush(errors);
    char byte = 0;
    while (::read(STDIN_FILENO, &byte, 1) == 1 && byte != '\n') {
    }
}

}  // namespace

OpenFrontEnd::OpenFrontEnd(FrontEndWish wish, std::FILE* errors) {
    bool terminalBroken = false;
    bool windowFailedAloud = false;
    for (FrontEnd frontEnd : frontEndsToTry(wish, TerminalConsole::standardStreamsAreTerminals())) {
        if (frontEnd == FrontEnd::Window) {
            std::string problem;
            if (openWindow(wish, errors, problem)) return;
            if (!problem.empty()) reportWindowProblem(errors, problem);
            windowFailedAloud = !problem.empty();
        }
        if (frontEnd == FrontEnd::Terminal) {
            if (windowFailedAloud) waitForEnter(errors);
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
bool OpenFrontEnd::openWindow(FrontEndWish wish, std::FILE* errors, std::string& problem) {
    WindowOptions options;
    options.errors = errors;
    if (const char* log = std::getenv(frameLogVariable)) options.frameLog = log;
    if (const char* font = std::getenv(fontVariable)) {
        chosenFont_ = {font, {}};
        options.fonts = {&chosenFont_, 1};
    }
    if (wish.fourByThree) options.shape = BoardShape::FourByThree;
    try {
        window_ = std::make_unique<WindowConsole>(options);
        return true;
    } catch (const NoDisplay& reason) {
        if (wish.window) problem = reason.what();
    } catch (const WindowUnavailable& reason) {
        problem = reason.what();
    }
    return false;
}

// On the error stream, and in a box on the display when no one started the
// game from a terminal.
void OpenFrontEnd::reportWindowProblem(std::FILE* errors, const std::string& problem) {
    std::fprintf(errors, "chortleon: %s\n", problem.c_str());
    std::fflush(errors);
    if (!startedFromTerminal(errors)) showProblemBox(problem);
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
