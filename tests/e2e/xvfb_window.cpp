/*
 * Starts a virtual X server and the game on it, operates the game through xdotool and reads its
 * window back from xwd grabs. Both the server and the game are child processes that their objects
 * end and reap. waitForWindow() has to succeed first, because it finds the window id that grabbing
 * and closing use and gives the window the keyboard focus. After that the waiting methods all poll
 * in the same way: grab the window, turn it into cells and test them. The free functions talk to
 * the display over an X connection opened for each call.
 */
#include "e2e/xvfb_window.h"

#include "e2e/shell_commands.h"

#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

namespace e2e {
namespace {

constexpr auto pollInterval = std::chrono::milliseconds(20);
constexpr auto serverStartTimeout = std::chrono::seconds(15);
constexpr int keyDelayMilliseconds = 20;

// command -v prints where the shell finds the program and nothing when it does not, so output
// means it is installed.
bool onPath(const std::string& program) { return !run("command -v " + program + " 2>/dev/null").empty(); }

template <class Done>
bool waitUntil(Done done, std::chrono::milliseconds timeout) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    // The condition is tested before the time, so it is checked at least once even with a timeout
    // of zero. waitForExit() is used that way to look without waiting.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(pollInterval);
    }
    return true;
}

int exitStatusOf(int waitStatus) {
    // A process ended by a signal gets 128 plus the signal's number, as in a shell: SIGKILL, 9,
    // gives 137.
    return WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : 128 + WTERMSIG(waitStatus);
}

}  // namespace

std::string missingWindowTools() {
    // Only the first missing tool is named; an empty result means all three are there.
    for (const char* tool : {"Xvfb", "xdotool", "xwd"})
        if (!onPath(tool)) return std::string(tool) + " is not installed (packages xvfb, xdotool, x11-apps)";
    return {};
}

namespace {

std::string textProperty(::Display* x, Window window, const char* name) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* value = nullptr;
    Atom property = XInternAtom(x, name, False);
    // The length is counted in units of 32 bits, so 1024 allows 4096 bytes. A property that is not
    // set can still give Success, with no value, and then reads as empty text.
    if (XGetWindowProperty(x, window, property, 0, 1024, False, AnyPropertyType, &type, &format, &count, &left, &value) !=
            Success || value == nullptr)
        return {};
    std::string text;
    if (format == 8) text.assign(reinterpret_cast<const char*>(value), count);
    // Items of 32 bits are taken as atoms, and the first one's name becomes the text. This is how
    // a window's type is stored, while its title is made of bytes.
    if (format == 32 && count > 0) {
        char* atomName = XGetAtomName(x, reinterpret_cast<const Atom*>(value)[0]);
        if (atomName != nullptr) text = atomName;
        XFree(atomName);
    }
    XFree(value);
    return text;
}

}  // namespace

std::vector<TopWindow> topWindows(const std::string& display) {
    std::vector<TopWindow> windows;
    ::Display* x = XOpenDisplay(display.c_str());
    if (x == nullptr) return windows;
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    // Only the direct children of the root window are listed, not the windows inside them.
    if (XQueryTree(x, DefaultRootWindow(x), &root, &parent, &children, &count) != 0) {
        const std::string typePrefix = "_NET_WM_WINDOW_TYPE_";
        for (unsigned int index = 0; index < count; ++index) {
            std::string type = textProperty(x, children[index], "_NET_WM_WINDOW_TYPE");
            // "_NET_WM_WINDOW_TYPE_DIALOG" is shortened to "DIALOG"; a window without a type keeps
            // an empty string.
            if (type.rfind(typePrefix, 0) == 0) type.erase(0, typePrefix.size());
            windows.push_back({children[index], textProperty(x, children[index], "_NET_WM_NAME"), type});
        }
        XFree(children);
    }
    XCloseDisplay(x);
    return windows;
}

// Xlib hands 32-bit items over as longs.
WindowIcon iconOf(const std::string& display, unsigned long window) {
    WindowIcon icon;
    ::Display* x = XOpenDisplay(display.c_str());
    if (x == nullptr) return icon;
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* value = nullptr;
    Atom property = XInternAtom(x, "_NET_WM_ICON", False);
    // An icon needs at least its width and height, so fewer than two items, or items of another
    // format, leave the result as it was made.
    if (XGetWindowProperty(x, window, property, 0, 1 << 20, False, AnyPropertyType, &type, &format, &count, &left,
                           &value) == Success &&
        value != nullptr && format == 32 && count >= 2) {
        const auto* items = reinterpret_cast<const unsigned long*>(value);
        icon.width = static_cast<int>(items[0]);
        icon.height = static_cast<int>(items[1]);
        // The pixels follow the two sizes: a 16x16 icon has 258 items, 256 of them pixels. The
        // smaller number is used, so a property shorter than its sizes claim is not read past its
        // end.
        std::size_t pixels = std::min<std::size_t>(count - 2, static_cast<std::size_t>(icon.width * icon.height));
        for (std::size_t at = 0; at < pixels; ++at) icon.pixels.push_back(static_cast<std::uint32_t>(items[2 + at]));
    }
    if (value != nullptr) XFree(value);
    XCloseDisplay(x);
    return icon;
}

void closeWindow(const std::string& display, unsigned long window) {
    ::Display* x = XOpenDisplay(display.c_str());
    if (x == nullptr) return;
    XEvent event{};
    // This message is the one a window manager sends when a window's close button is pressed. It
    // asks the program to close, which leaves the program to end in its own way.
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(x, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the X server delivers the event to the client that created the
    // window.
    XSendEvent(x, window, False, NoEventMask, &event);
    XFlush(x);
    XCloseDisplay(x);
}

// Xvfb picks a free display itself and writes its number to the pipe. It
// keeps running as it is when its last client leaves (each xdotool and xwd
// run is one): a server that resets then turns away whoever connects
// meanwhile, the game among them.
XvfbServer::XvfbServer(int width, int height) {
    int numberPipe[2];
    if (::pipe(numberPipe) != 0) return;
    std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    pid_ = ::fork();
    if (pid_ == 0) {
        ::close(numberPipe[0]);
        // From here to _exit() the code runs in the child. Its output is sent to /dev/null so that
        // the server's messages do not mix with the tests'.
        int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(quiet, STDOUT_FILENO);
        ::dup2(quiet, STDERR_FILENO);
        // The pipe's writing end stays open across exec, and the server is told its number here.
        std::string fd = std::to_string(numberPipe[1]);
        ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
                 "-noreset", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(numberPipe[1]);
    // With the parent's copy of the writing end closed, reading meets the end of the pipe if the
    // server dies or cannot be started, and does not wait out the time.
    pollfd readable{numberPipe[0], POLLIN, 0};
    std::string number;
    char byte = 0;
    // The timeout holds for each poll, so it starts afresh with every byte.
    auto timeout = static_cast<int>(std::chrono::milliseconds(serverStartTimeout).count());
    while (::poll(&readable, 1, timeout) > 0 && ::read(numberPipe[0], &byte, 1) == 1 && byte != '\n') number += byte;
    ::close(numberPipe[0]);
    // The number 99 becomes ":99". If none arrived, no display name is set.
    if (!number.empty()) display_ = ":" + number;
}

XvfbServer::~XvfbServer() {
    // A failed fork leaves -1 here, and kill() with -1 would signal every process the user may
    // signal.
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
}

GameInWindow::GameInWindow(const std::string& display, const std::filesystem::path& folder,
                           const std::vector<std::string>& arguments, const std::map<std::string, std::string>& environment)
    : display_(display), output_(folder / ".window-output") {
    platform::VgaFontLoading loading = platform::loadVgaFont();
    if (loading.font) font_ = *loading.font;
    // The reader keeps a reference to font_, so it is created from the member and not from the
    // loaded copy, which ends with this constructor.
    reader_.emplace(font_);
    // Made before the fork, so that the child can open its files there and errorOutput() finds a
    // folder to list.
    std::filesystem::create_directories(output_);
    pid_ = ::fork();
    // The parent is done here; the rest of the constructor runs in the child and ends in exec or
    // _exit().
    if (pid_ != 0) return;
    ::setenv("DISPLAY", display.c_str(), 1);
    ::unsetenv("WAYLAND_DISPLAY");
#ifdef CHORTLEON_LEAK_SUPPRESSIONS
    // The program's standard error leads nowhere once it runs: the
    // sanitizers' reports go to a file that errorOutput() reads too.
    ::setenv("LSAN_OPTIONS", "print_suppressions=0:suppressions=" CHORTLEON_LEAK_SUPPRESSIONS, 1);
    ::setenv("ASAN_OPTIONS", ("log_path=" + (output_ / "sanitizer").string()).c_str(), 1);
    ::setenv("UBSAN_OPTIONS", ("print_stacktrace=1:halt_on_error=1:log_path=" + (output_ / "sanitizer").string()).c_str(), 1);
#endif
    // Set last, so that the caller's values override those above.
    for (const auto& [name, value] : environment) ::setenv(name.c_str(), value.c_str(), 1);
    // _exit() leaves without running the exit handlers the child has copied from the tests. The
    // output files are opened after this change of folder, so the folder has to be given as an
    // absolute path.
    if (::chdir(folder.c_str()) != 0) ::_exit(127);
    ::dup2(::open("/dev/null", O_RDONLY), STDIN_FILENO);
    ::dup2(::open((output_ / "stdout").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), STDOUT_FILENO);
    ::dup2(::open((output_ / "stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), STDERR_FILENO);
    // execv() takes pointers to non-const characters but does not change them. The first entry is
    // the program's own name, and the list must end with a null pointer.
    std::vector<char*> argv{const_cast<char*>(CHORTLEON_BINARY)};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    ::execv(CHORTLEON_BINARY, argv.data());
    ::_exit(127);
}

GameInWindow::~GameInWindow() {
    // Once a status is stored the process has been reaped and its pid may belong to another one,
    // so it must not be killed any more.
    if (pid_ > 0 && !status_) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
}

bool GameInWindow::waitForWindow(std::chrono::milliseconds timeout) {
    bool found = waitUntil(
        [this] {
            std::string ids = run("DISPLAY=" + display_ + " xdotool search --name '^Chortleon$' 2>/dev/null");
            // With several matches the first id is taken; empty output gives 0, which stands for
            // no window.
            window_ = std::strtoul(ids.c_str(), nullptr, 10);
            // The search also ends when the game has exited, so a failed start is reported at once
            // and not after the whole timeout.
            return window_ != 0 || waitForExit(std::chrono::milliseconds(0)) != -1;
        },
        timeout);
    if (!found || window_ == 0) return false;
    // Keys are sent to whichever window has the focus, so without this they could miss the game.
    run("DISPLAY=" + display_ + " xdotool windowfocus --sync " + std::to_string(window_));
    return true;
}

std::optional<RgbImage> GameInWindow::grab() {
    std::filesystem::path file = output_ / "grab.xwd";
    // The shell empties the file before xwd runs, so after a failed grab the picture from the
    // previous one is not read again.
    run("DISPLAY=" + display_ + " xwd -silent -id " + std::to_string(window_) + " > " + quoted(file.string()) + " 2>/dev/null");
    XwdReading reading = readXwdFile(file);
    return reading.image;
}

WindowCells GameInWindow::cells() {
    std::optional<RgbImage> image = grab();
    return image ? reader_->read(*image) : WindowCells{};
}

bool GameInWindow::waitForCells(const std::function<bool(const WindowCells&)>& done, std::chrono::milliseconds timeout) {
    return waitUntil(
        [&] {
            WindowCells shown = cells();
            // A grab that failed or could not be read counts as not there yet. It also keeps the
            // conditions from indexing into an empty grid.
            return !shown.empty() && done(shown);
        },
        timeout);
}

bool GameInWindow::waitForDrawing(std::chrono::milliseconds timeout) {
    return waitForCells(
        [](const WindowCells& shown) {
            // An area filled with one colour reads as spaces, so the background is compared too;
            // otherwise it would pass for an empty window.
            for (const auto& row : shown)
                for (const WindowCell& cell : row)
                    if (cell.character != ' ' || cell.background != platform::Rgb{}) return true;
            return false;
        },
        timeout);
}

bool GameInWindow::waitFor(const std::string& text, std::chrono::milliseconds timeout) {
    return waitForCells([&](const WindowCells& shown) { return windowShows(shown, text); }, timeout);
}

bool GameInWindow::waitForAt(int row, int column, const std::string& text, std::chrono::milliseconds timeout) {
    // The comparison is by bytes of code page 437, so text outside ASCII has to be given in that
    // encoding.
    return waitForCells(
        [&](const WindowCells& shown) { return windowText(shown, row, column, static_cast<int>(text.size())) == text; },
        timeout);
}

void GameInWindow::key(const std::string& keys) {
    // The keys are not quoted, so several names separated by spaces can be pressed in one call.
    run("DISPLAY=" + display_ + " xdotool key --delay " + std::to_string(keyDelayMilliseconds) + " " + keys);
}

void GameInWindow::type(const std::string& text) {
    run("DISPLAY=" + display_ + " xdotool type --delay " + std::to_string(keyDelayMilliseconds) + " " + quoted(text));
}

void GameInWindow::close() { closeWindow(display_, window_); }

// Unlike close(), this cuts the game's connection to the display without asking it.
void GameInWindow::kill() { run("DISPLAY=" + display_ + " xdotool windowkill " + std::to_string(window_)); }

int GameInWindow::waitForExit(std::chrono::milliseconds timeout) {
    waitUntil(
        [this] {
            // A process can be reaped only once, so the status is kept and later calls answer from
            // it.
            if (status_) return true;
            int waitStatus = 0;
            // With WNOHANG waitpid() returns 0 at once while the game is still running, and the
            // status stays unset. If that lasts until the timeout, the result is -1.
            if (::waitpid(pid_, &waitStatus, WNOHANG) == pid_) status_ = exitStatusOf(waitStatus);
            return status_.has_value();
        },
        timeout);
    return status_.value_or(-1);
}

// Standard error, then any sanitizer report.
std::string GameInWindow::errorOutput() const {
    std::stringstream text;
    for (const auto& entry : std::filesystem::directory_iterator(output_)) {
        std::string name = entry.path().filename().string();
        // The sanitizers add the process id to their log path, giving names such as
        // "sanitizer.1234", so only the beginning of the name is compared.
        if (name != "stderr" && name.rfind("sanitizer", 0) != 0) continue;
        std::ifstream file(entry.path());
        text << file.rdbuf();
    }
    return text.str();
}

}  // namespace e2e
