#include "platform/terminal/terminal_console.h"

#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>
#include <wchar.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/system/host_clock.h"
#include "platform/system/timespec_seconds.h"
#include "platform/terminal/terminal_colours.h"
#include "platform/terminal/terminal_glyphs.h"
#include "platform/terminal/terminal_keys.h"
#include "platform/terminal/terminal_signals.h"
#include "platform/terminal/terminal_type.h"
#include "platform/terminal/terminal_updates.h"
#include "platform/vga/true_colour.h"

namespace platform {
namespace {

constexpr int interruptExitStatus = 130;  // what a shell reports for Ctrl-C
constexpr double blinkPeriodSeconds = 1.0;
constexpr int sizeNoticeRecheckMilliseconds = 500;
constexpr std::string_view sizeNotice = "Please make the window at least 80 columns by 25 rows";
constexpr int noticeForeground = 7;
constexpr int noticeBackground = 0;

constexpr double blinkPhaseSeconds = blinkPeriodSeconds / 2;
// How far past a blink phase's start a wait for it wakes, so that the phase
// has surely begun.
constexpr double pastPhaseStartSeconds = 0.001;

// The blink phase: 0 while blinking characters show, 1 while they are hidden.
int currentBlinkPhase() {
    auto halfPeriods = static_cast<long long>(HostClock::steadyNow() / blinkPhaseSeconds);
    return static_cast<int>(halfPeriods % 2);
}

double secondsToNextBlinkPhase() {
    double now = HostClock::steadyNow();
    return (std::floor(now / blinkPhaseSeconds) + 1) * blinkPhaseSeconds - now + pastPhaseStartSeconds;
}

enum class TerminalInputState { Nothing, MayBeWaiting, Gone };

// A terminal that has gone away (hung up, or its other side closed) reads
// as at an end, or fails with EIO, for ever after. No SIGHUP need come with
// it: the hang-up goes to the session's leader, which may ignore it.
bool terminalGone(short pollEvents) {
    if ((pollEvents & (POLLHUP | POLLERR | POLLNVAL)) != 0) return true;
    int waiting = 0;
    return ioctl(STDIN_FILENO, FIONREAD, &waiting) != 0 || waiting == 0;
}

// Blocks until standard input has something to read, a signal arrives, or
// the time runs out.
TerminalInputState idleUntilInput(const timespec& longest) {
    pollfd input{STDIN_FILENO, POLLIN, 0};
    int ready = ppoll(&input, 1, &longest, nullptr);
    if (ready == 0) return TerminalInputState::Nothing;
    if (ready < 0) return TerminalInputState::MayBeWaiting;  // a signal, to be looked at by the caller
    return terminalGone(input.revents) ? TerminalInputState::Gone : TerminalInputState::MayBeWaiting;
}

// Cells compare as bytes: an animation presents the screen at every step.
static_assert(std::has_unique_object_representations_v<ScreenCells>);
bool sameCells(const ScreenCells& left, const ScreenCells& right) {
    return std::memcmp(left.data(), right.data(), sizeof(ScreenCells)) == 0;
}

std::vector<std::string> wrappedWords(std::string_view text, int width) {
    std::vector<std::string> lines{""};
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view word = text.substr(start, end - start);
        std::string& line = lines.back();
        if (!line.empty() && static_cast<int>(line.size() + 1 + word.size()) > width)
            lines.emplace_back(word);
        else
            line += (line.empty() ? "" : " ") + std::string(word);
        start = end + 1;
    }
    return lines;
}

}  // namespace

// ---------------------------------------------------------------------------

struct TerminalConsole::Impl {
    SCREEN* screen = nullptr;
    SignalHandlers signalHandlers;
    ColourScheme colours;
    GlyphSet glyphs;
    bool blinkFromTerminal = false;

    ScreenCells lastSent{};
    // Where the board's top-left cell stands: the board is centred in a
    // terminal larger than it.
    int boardTop = 0;
    int boardLeft = 0;
    bool fullRedrawPending = true;
    bool lastSentHasBlink = false;
    bool boardShown = false;
    int lastBlinkPhase = 0;
    std::deque<std::string> queuedKeys;
    CharacterAssembly characters;
    // False only while the last wait ended with nothing to read, so that the
    // next key poll need not ask the terminal library.
    bool inputMayBeWaiting = true;

    Impl() {
        if (terminalTakenOver) throw std::logic_error("only one terminal console can run at a time");
        if (std::string problem = terminalTypeProblem(); !problem.empty()) throw std::runtime_error(problem);
        if (std::string problem = terminalSizeProblem(); !problem.empty()) throw std::runtime_error(problem);
        std::setlocale(LC_ALL, "");
        saveTerminalModes();
        signalHandlers.install();
        screen = startTerminalLibrary();
        if (screen == nullptr) {
            signalHandlers.uninstall();
            throw std::runtime_error("cannot start the terminal; is TERM set to a known terminal?");
        }
        sendEachUpdateInOneWrite();
        setTerminalModes();
        prepareEmergencyReset();
        terminalTakenOver = 1;
        colours.setUp();
        // Cleared parts beyond the board are black, as on the PC.
        wbkgdset(stdscr, ' ' | COLOR_PAIR(colours.pairFor(0, 0)));
        glyphs.setUp();
        blinkFromTerminal = terminalString("blink") != nullptr;
    }

    // A terminal that takes 24-bit colour is driven through its description
    // with direct colour where the system has one.
    static SCREEN* startTerminalLibrary() {
        const char* type = std::getenv("TERM");
        if (type != nullptr && terminalTakesTrueColour()) {
            std::string direct = directColourType(type);
            if (!direct.empty())
                if (SCREEN* started = newterm(direct.c_str(), stdout, stdin)) return started;
        }
        return newterm(nullptr, stdout, stdin);
    }

    static void setTerminalModes() {
        setKeyReadingModes();
        typeahead(-1);  // our own code reads the keys: no looking for them halfway through an update
        scrollok(stdscr, FALSE);
        leaveok(stdscr, TRUE);
        curs_set(0);
    }

    void restore() {
        if (screen == nullptr) return;
        terminalTakenOver = 0;
        if (terminalString("rmcup") == nullptr) clearBeforeLeaving();
        endwin();
        delscreen(screen);
        screen = nullptr;
        signalHandlers.uninstall();
        pendingEndSignal = 0;
        terminalResized = 0;
    }

    // A terminal without a second screen (the Linux console, say) would keep
    // the board under the shell's prompt and the farewell.
    static void clearBeforeLeaving() {
        wbkgdset(stdscr, ' ');
        werase(stdscr);
        wnoutrefresh(stdscr);
        doupdate();
    }

    // An interruption ends the game at once: main catches the end, and the
    // terminal is restored as the console goes.
    [[noreturn]] static void interrupt(int status) { throw ProgramEnd{status, {}, {}, false}; }

    void endIfSignalled() {
        if (pendingEndSignal != 0) interrupt(signalExitBase + pendingEndSignal);
    }

    // A terminal that went away ends the game as its hang-up signal would.
    static void endIfGone(TerminalInputState state) {
        if (state == TerminalInputState::Gone) interrupt(signalExitBase + SIGHUP);
    }

    // ---- input

    void readPendingInput() {
        while (std::optional<std::string> key = readTerminalKey(characters)) {
            if (key->size() == 1 && key->front() == interruptCharacter) interrupt(interruptExitStatus);
            if (key->size() == 1 && key->front() == suspendCharacter) {
                suspend();
                continue;
            }
            if (!key->empty()) queuedKeys.push_back(std::move(*key));
        }
    }

    // Ctrl-Z: the terminal is given back and the game stops as any job does;
    // when the shell's fg continues it, the terminal is taken back and the
    // board drawn again whole at once, at whatever size the terminal has by
    // then. A game started with the stop ignored does not stop; in a process
    // group that no shell looks after the system discards the stop, and the
    // game goes on at once as after fg, before a key can reach a terminal in
    // its ordinary modes.
    void suspend() {
        if (stopIgnored()) return;
        endwin();
        struct sigaction stopping {}, previous {};
        stopping.sa_handler = SIG_DFL;
        sigemptyset(&stopping.sa_mask);
        sigaction(SIGTSTP, &stopping, &previous);
        std::raise(SIGTSTP);
        sigaction(SIGTSTP, &previous, nullptr);
        takeTerminalBack();
    }

    static bool stopIgnored() {
        struct sigaction current {};
        return sigaction(SIGTSTP, nullptr, &current) == 0 && (current.sa_flags & SA_SIGINFO) == 0 &&
               current.sa_handler == SIG_IGN;
    }

    // The terminal library puts its modes and its screen back with its first
    // update after endwin.
    void takeTerminalBack() {
        adoptTerminalSize();
        if (boardShown)
            present(lastSent, ScreenChange::Drawn);
        else
            doupdate();
    }

    void applyPendingResize() {
        if (terminalResized) adoptTerminalSize();
    }

    void adoptTerminalSize() {
        terminalResized = 0;
        winsize size{};
        if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0)
            resizeterm(size.ws_row, size.ws_col);
        // Marks the resized window as taken into the next update, or the
        // next key read would repaint it once before present() does.
        wnoutrefresh(stdscr);
        fullRedrawPending = true;
        inputMayBeWaiting = true;  // the terminal library queues a KEY_RESIZE to read past
    }

    // After the terminal is restored (a destructor running at exit, say) the
    // console does nothing.
    bool restored() const { return screen == nullptr; }

    std::string takeKey() {
        if (restored()) return {};
        endIfSignalled();
        applyPendingResize();
        if (inputMayBeWaiting) readPendingInput();
        inputMayBeWaiting = true;
        if (queuedKeys.empty()) return {};
        std::string key = std::move(queuedKeys.front());
        queuedKeys.pop_front();
        return key;
    }

    // Wakes early for a key, a signal (a resize among them) or the next
    // blink phase of a screen whose blinking is drawn here.
    void waitForKey(double maxSeconds) {
        if (restored()) return;
        endIfSignalled();
        if (!queuedKeys.empty() || maxSeconds <= 0) return;
        double seconds = blinkDrawnHere() ? std::min(maxSeconds, secondsToNextBlinkPhase()) : maxSeconds;
        TerminalInputState state = idleUntilInput(timespecFromSeconds(seconds));
        endIfSignalled();
        endIfGone(state);
        inputMayBeWaiting = state == TerminalInputState::MayBeWaiting;
    }

    // Looks at the terminal only when it has something to read, so a sound
    // that is waited for costs no extra reads.
    void endIfInterrupted() {
        if (restored()) return;
        endIfSignalled();
        TerminalInputState state = idleUntilInput(timespec{});
        endIfGone(state);
        if (state == TerminalInputState::MayBeWaiting) readPendingInput();
    }

    // ---- output

    static bool terminalTooSmall() {
        int rows = 0;
        int columns = 0;
        getmaxyx(stdscr, rows, columns);
        return rows < screenRows || columns < screenColumns;
    }

    void showSizeNotice() const {
        int rows = 0;
        int columns = 0;
        getmaxyx(stdscr, rows, columns);
        std::vector<std::string> lines = wrappedWords(sizeNotice, columns);
        int top = std::max(0, (rows - static_cast<int>(lines.size())) / 2);
        werase(stdscr);
        int noticePair = colours.pairFor(noticeForeground, noticeBackground);
        attr_t noticeAttributes = colours.attributesFor(noticeForeground, noticeBackground);
        wattr_set(stdscr, noticeAttributes, static_cast<short>(noticePair), nullptr);
        for (std::size_t index = 0; index < lines.size() && top + static_cast<int>(index) < rows; ++index) {
            const std::string& line = lines[index];
            int left = std::max(0, (columns - static_cast<int>(line.size())) / 2);
            mvwaddnstr(stdscr, top + static_cast<int>(index), left, line.c_str(), columns - left);
        }
        wnoutrefresh(stdscr);
        doupdate();
    }

    // The game waits here until the window can hold the board, keeping the
    // keys typed meanwhile for later.
    void waitForLargeEnoughTerminal() {
        while (terminalTooSmall()) {
            showSizeNotice();
            TerminalInputState state = idleUntilInput(timespecFromSeconds(sizeNoticeRecheckMilliseconds / 1000.0));
            endIfSignalled();
            endIfGone(state);
            readPendingInput();
            adoptTerminalSize();  // now and then even without a resize signal
        }
        fullRedrawPending = true;
    }

    void centreBoard() {
        int rows = 0;
        int columns = 0;
        getmaxyx(stdscr, rows, columns);
        boardTop = std::max(0, (rows - screenRows) / 2);
        boardLeft = std::max(0, (columns - screenColumns) / 2);
    }

    bool blinkEmulated() const { return !blinkFromTerminal; }

    void drawCell(int row, int column, const Cell& cell, int blinkPhase) const {
        int foreground = cell.foreground % brightColourCount;  // so no colour reaches past the pairs
        int background = cell.background % backgroundCount;
        attr_t attributes = colours.attributesFor(foreground, background);
        std::uint8_t character = cell.character;
        if (cell.blink && !blinkEmulated()) attributes |= A_BLINK;
        if (cell.blink && blinkEmulated() && blinkPhase != 0) character = ' ';
        glyphs.draw(boardTop + row, boardLeft + column, character, attributes, colours.pairFor(foreground, background));
    }

    bool blinkDrawnHere() const { return blinkEmulated() && lastSentHasBlink; }

    bool blinkPhaseDue() const { return blinkDrawnHere() && currentBlinkPhase() != lastBlinkPhase; }

    // Cells the console reports unchanged are the ones last sent.
    bool nothingToRedraw(const ScreenCells& cells, ScreenChange change) const {
        if (fullRedrawPending || blinkPhaseDue()) return false;
        return change == ScreenChange::Unchanged || sameCells(cells, lastSent);
    }

    void present(const ScreenCells& cells, ScreenChange change) {
        if (restored()) return;
        endIfSignalled();
        endIfGone(idleUntilInput(timespec{}));  // so an animation, which reads no keys, ends too
        applyPendingResize();
        if (terminalTooSmall()) waitForLargeEnoughTerminal();
        if (nothingToRedraw(cells, change)) return;
        int blinkPhase = currentBlinkPhase();
        bool redrawAll = fullRedrawPending;
        bool blinkPhaseChanged = blinkEmulated() && blinkPhase != lastBlinkPhase;
        if (redrawAll) {
            centreBoard();
            werase(stdscr);
            clearok(curscr, TRUE);
        }
        bool hasBlink = false;
        for (int row = 0; row < screenRows; ++row)
            for (int column = 0; column < screenColumns; ++column) {
                const Cell& cell = cells[row][column];
                hasBlink = hasBlink || cell.blink;
                bool changed = cell != lastSent[row][column] || (cell.blink && blinkPhaseChanged);
                if (redrawAll || changed) drawCell(row, column, cell, blinkPhase);
            }
        wnoutrefresh(stdscr);
        doupdate();
        lastSent = cells;
        boardShown = true;
        lastSentHasBlink = hasBlink;
        lastBlinkPhase = blinkPhase;
        fullRedrawPending = false;
    }
};

bool TerminalConsole::standardStreamsAreTerminals() { return isatty(STDIN_FILENO) && isatty(STDOUT_FILENO); }

TerminalConsole::TerminalConsole() : impl_(std::make_unique<Impl>()) {}

TerminalConsole::~TerminalConsole() { impl_->restore(); }

void TerminalConsole::present(const ScreenCells& cells, ScreenChange change) { impl_->present(cells, change); }

std::string TerminalConsole::takeKey() { return impl_->takeKey(); }

void TerminalConsole::waitForKey(double maxSeconds) { impl_->waitForKey(maxSeconds); }

void TerminalConsole::endIfInterrupted() { impl_->endIfInterrupted(); }


}  // namespace platform
