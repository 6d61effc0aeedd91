/*
 * Checks that a curses frame touching several rows and colours reaches the terminal in a single
 * write. CountedScreen opens a screen on one end of a socket pair, and the test counts the packets
 * that arrive at the other end after each doupdate.
 */
#include "platform/terminal/terminal_updates.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <cstdio>

namespace {

// A screen whose output goes to a socket that keeps each write() apart, so
// that the writes of one update can be counted.
struct CountedScreen {
    CountedScreen() {
        int ends[2];
        if (::socketpair(AF_UNIX, SOCK_SEQPACKET, 0, ends) != 0) throw std::runtime_error("no socket pair");
        output = ::fdopen(ends[0], "w");
        readEnd = ends[1];
        ::fcntl(readEnd, F_SETFL, O_NONBLOCK);
        input = std::fopen("/dev/null", "r");
        screen = newterm("tmux-256color", output, input);
        if (screen == nullptr) throw std::runtime_error("no screen for tmux-256color");
    }
    // The screen is ended and deleted before its streams are closed, since endwin still writes to
    // the output.
    ~CountedScreen() {
        endwin();
        delscreen(screen);
        std::fclose(output);
        std::fclose(input);
        ::close(readEnd);
    }
    // The writes sent since the last call.
    int writesSent() const {
        // Reading empties the socket, so each count starts afresh. Once nothing is left, the
        // non-blocking recv fails and ends the loop.
        std::array<char, 65536> message{};
        int writes = 0;
        while (::recv(readEnd, message.data(), message.size(), 0) > 0) ++writes;
        return writes;
    }
    SCREEN* screen = nullptr;
    std::FILE* output = nullptr;
    std::FILE* input = nullptr;
    int readEnd = -1;
};

TEST(TerminalUpdates, AFrameOverSeveralRowsAndColoursIsOneWrite) {
    CountedScreen counted;
    platform::sendEachUpdateInOneWrite();
    start_color();
    init_pair(1, COLOR_RED, COLOR_WHITE);
    init_pair(2, COLOR_WHITE, COLOR_BLACK);
    wnoutrefresh(stdscr);
    doupdate();
    // Discards the writes of the first full drawing.
    counted.writesSent();
    for (int frame = 0; frame < 3; ++frame) {
        // The label alternates because curses sends only cells that changed.
        const char* label = frame % 2 == 0 ? " BANKRUPT  " : "   $500    ";
        for (int row : {3, 10, 19}) {
            wattr_set(stdscr, A_NORMAL, static_cast<short>(row == 10 ? 1 : 2), nullptr);
            mvwaddstr(stdscr, row, 2, label);
        }
        wnoutrefresh(stdscr);
        doupdate();
        EXPECT_EQ(counted.writesSent(), 1) << "frame " << frame;
    }
}

}  // namespace
